// The site and reading texts: every *.xml file of the content folder, loaded once at start, and
// the lookups that answer a request from the tables of its script and `ui`.
#pragma once

#include "ContentTable.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

class ContentStore
{
public:
    using Key = std::pair<std::string, std::string>; // script, ui

    // Loads every *.xml file of `folder` in name order. False, with a message naming the file
    // and line, when the folder or a file cannot be read or is not in the content format.
    bool load(const std::string &folder, std::string &error);

    // Items of every matching row of the tables of (script, ui), in load order.
    std::vector<Reply::Item> lookup(const std::string &script, const std::string &ui, const Request &request) const;
    // The reply list of those items (Reply::list of them), from elements made at load.
    std::string lookupList(const std::string &script, const std::string &ui, const Request &request) const;
    // Every item of the tables of (script, ui), whatever the request.
    std::vector<Reply::Item> all(const std::string &script, const std::string &ui) const;
    bool has(const std::string &script, const std::string &ui) const;
    // Every (script, ui) that some table answers.
    std::set<Key> keys() const;

    const std::string &folder() const { return m_folder; }
    size_t tableCount() const { return m_tables.size(); }

private:
    bool loadFile(const std::string &path, std::string &error);

    std::string m_folder;
    std::vector<ContentTable> m_tables;
};
