// One answer of the HTTP front: status, content type, body and, for a refusal, when to retry.
#pragma once

#include <string>

struct HttpAnswer
{
    int status = 200;
    std::string contentType; // empty: no Content-Type header
    std::string body;
    int retryAfter = 0; // seconds for a Retry-After header; 0: none
};
