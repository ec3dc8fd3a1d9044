// Thrown by a handler when its client's address has reached a per-address limit: the HTTP front
// answers 429 with a Retry-After of `seconds`.
#pragma once

struct TooManyAttempts
{
    int seconds;
};
