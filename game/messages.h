#pragma once

#include <QString>

class QWidget;

namespace game {

// Shows a message to the user and returns once the user has closed it. The message belongs to
// `owner`, the window whose handler shows it.
class Messages
{
public:
    virtual ~Messages() = default;
    virtual void show(QWidget &owner, const QString &text) = 0;
};

} // namespace game
