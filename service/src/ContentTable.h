// One table of a content file: the rows that answer the form posts of one script and `ui`,
// each row picked by the request fields that the table's `match` names.
#pragma once

#include "Reply.h"
#include "Request.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

struct ContentTable
{
    struct Row
    {
        std::map<std::string, std::string> keys; // the row's attributes
        std::vector<Reply::Item> items;
        std::string xml; // the items as Reply::item elements, made by index()
    };

    std::string script;
    std::string ui;
    std::vector<std::string> match; // request fields that pick rows; empty: every row
    std::vector<Row> rows;
    std::string source; // file the table came from, for messages

    // Rows by their match keys in normal form, in file order; made by index() once the rows
    // are in, so a request finds its rows without reading the whole table.
    std::unordered_map<std::string, std::vector<size_t>> byKey;

    void index();
    // The rows collect() finds, by number in file order; nullptr when there are none.
    const std::vector<size_t> *find(const Request &request) const;
    // Appends the items of every row whose key of each `match` field equals the request's
    // field (see sameKey), in file order.
    void collect(const Request &request, std::vector<Reply::Item> &out) const;
    // The same rows' items as Reply::item elements.
    void collectXml(const Request &request, std::string &out) const;

    // Keys are equal as numbers when both are numbers ("07" equals "7"), otherwise exactly
    // after trimming.
    static bool sameKey(const std::string &a, const std::string &b);
    // A form of the key that is the same for two keys exactly when sameKey() holds.
    static std::string normalKey(const std::string &key);
};
