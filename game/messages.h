#pragma once

#include <QString>

namespace game {

// Shows a message to the user and returns once the user has closed it.
class Messages
{
public:
    virtual ~Messages() = default;
    virtual void show(const QString &text) = 0;
};

} // namespace game
