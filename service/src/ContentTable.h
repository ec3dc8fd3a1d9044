// One table of a content file: the rows that answer the form posts of one script and `ui`,
// each row picked by the request fields that the table's `match` names.
#pragma once

#include "Reply.h"
#include "Request.h"

#include <map>
#include <string>
#include <vector>

struct ContentTable
{
    struct Row
    {
        std::map<std::string, std::string> keys; // the row's attributes
        std::vector<Reply::Item> items;
    };

    std::string script;
    std::string ui;
    std::vector<std::string> match; // request fields that pick rows; empty: every row
    std::vector<Row> rows;
    std::string source; // file the table came from, for messages

    // True when every `match` field of the request equals the row's key of that name: as
    // numbers when both are numbers ("07" equals "7"), otherwise exactly after trimming.
    bool matches(const Row &row, const Request &request) const;
    // Appends the items of every matching row, in file order.
    void collect(const Request &request, std::vector<Reply::Item> &out) const;

    static bool sameKey(const std::string &a, const std::string &b);
};
