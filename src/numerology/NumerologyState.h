// The engine's slots for the current person and the last partner built. User::Create fills
// them; the application's global state refers to these same slots.
#pragma once

#include <memory>

class User;

class NumerologyState
{
public:
    NumerologyState() = delete;

    static inline std::shared_ptr<User> USER;
    static inline std::shared_ptr<User> OTHER_USER;
};
