#pragma once

#include "widgets/screenreader.h"

namespace widgets {

// Qt's bridge to the desktop's screen readers, which is on once one has asked for the controls.
class QtScreenReader : public ScreenReader
{
public:
    bool isListening() const override;
};

} // namespace widgets
