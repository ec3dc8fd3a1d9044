/*
 * Turns the XML files of a folder into ContentTable objects and answers look-ups from them. load()
 * sorts the file names and hands them to loadFile(), which runs expat over the whole text with a
 * Parser as user data. The Parser collects tables in a list of its own, and these join m_tables
 * only once the file has parsed without error and index() has run. The look-ups are const and walk
 * m_tables in order, so several tables may share one script and `ui` and their items follow one
 * another in load order.
 */
#include "ContentStore.h"

#include "Fields.h"

#include <expat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Builds the tables of one file from expat's callbacks.
struct Parser
{
    // The element whose content is being read. start() moves one step inward and end() one step
    // outward, so the level stands in for a stack of open elements.
    enum class Level { Top, Content, Table, Row, Item, Field };

    XML_Parser xml = nullptr;
    std::string path;
    std::vector<ContentTable> tables;
    std::string error;
    Level level = Level::Top;
    bool itemWithoutRow = false; // an item directly under the table forms a row of its own
    std::string fieldName;
    std::string fieldText;

    // Stops expat for good, which makes XML_Parse report an error. Callbacks may still arrive
    // after the stop, so only the first message is kept.
    void fail(const std::string &message)
    {
        if (error.empty())
            error = path + ":" + std::to_string(XML_GetCurrentLineNumber(xml)) + ": " + message;
        XML_StopParser(xml, XML_FALSE);
    }

    // Expat passes names and values in turn, ended by a null pointer: name, value, name, value,
    // null.
    static std::map<std::string, std::string> attributes(const XML_Char **atts)
    {
        std::map<std::string, std::string> out;
        for (int i = 0; atts[i]; i += 2)
            out[atts[i]] = atts[i + 1];
        return out;
    }

    // Accepts an element only where the level allows it: content, table, an optional row, item,
    // field. The new table, row or item is appended at once, so the deeper levels reach it through
    // back().
    void start(const std::string &name, const XML_Char **atts)
    {
        switch (level) {
        case Level::Top:
            if (name != "content")
                return fail("the root element must be <content>");
            level = Level::Content;
            return;
        case Level::Content: {
            if (name != "table")
                return fail("<content> holds only <table> elements");
            auto a = attributes(atts);
            ContentTable t;
            // operator[] yields empty text for a missing attribute, so a missing script and a
            // blank one fail alike. A missing `ui` is accepted as empty.
            t.script = Fields::trimmed(a["script"]);
            t.ui = Fields::trimmed(a["ui"]);
            t.source = path;
            if (t.script.empty())
                return fail("a <table> needs a script");
            std::stringstream match(a["match"]);
            std::string field;
            // Blank names are dropped: "month, ,year" gives the two fields month and year.
            while (std::getline(match, field, ',')) {
                field = Fields::trimmed(field);
                if (!field.empty())
                    t.match.push_back(field);
            }
            tables.push_back(std::move(t));
            level = Level::Table;
            return;
        }
        case Level::Table:
            if (name == "row") {
                ContentTable::Row row;
                row.keys = attributes(atts);
                tables.back().rows.push_back(std::move(row));
                level = Level::Row;
            } else if (name == "item") {
                // The row made here has no attributes, so it offers empty text for any field that
                // `match` names.
                tables.back().rows.emplace_back();
                tables.back().rows.back().items.emplace_back();
                itemWithoutRow = true;
                level = Level::Item;
            } else {
                fail("a <table> holds <row> or <item> elements, not <" + name + ">");
            }
            return;
        case Level::Row:
            if (name != "item")
                return fail("a <row> holds only <item> elements");
            tables.back().rows.back().items.emplace_back();
            level = Level::Item;
            return;
        case Level::Item:
            // Any element name is accepted here, and it becomes the name of the reply field.
            fieldName = name;
            fieldText.clear();
            level = Level::Field;
            return;
        case Level::Field:
            return fail("the text of <" + fieldName + "> may not hold markup (use CDATA)");
        }
    }

    // Needs no element name, because expat itself rejects end tags that do not match.
    void end()
    {
        switch (level) {
        case Level::Field:
            // The field is stored only when it closes, since its text may have come in several
            // pieces.
            tables.back().rows.back().items.back().emplace_back(fieldName, Fields::trimmed(fieldText));
            level = Level::Item;
            return;
        case Level::Item:
            // An item goes back to the level it was opened from; the flag is cleared so that the
            // next item inside a real row returns to that row.
            level = itemWithoutRow ? Level::Table : Level::Row;
            itemWithoutRow = false;
            return;
        case Level::Row: level = Level::Table; return;
        case Level::Table: level = Level::Content; return;
        case Level::Content: level = Level::Top; return;
        case Level::Top: return;
        }
    }

    // Expat may split one text over several calls, so the pieces are appended. Text outside a
    // field, such as the indentation between elements, is dropped.
    void text(const XML_Char *s, int len)
    {
        if (level == Level::Field)
            fieldText.append(s, static_cast<size_t>(len));
    }
};

} // namespace

bool ContentStore::load(const std::string &folder, std::string &error)
{
    namespace fs = std::filesystem;
    m_folder = folder;
    // A second load() replaces the tables rather than adding to them. When a file fails, the
    // tables of the files before it are still in m_tables.
    m_tables.clear();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        error = "content folder not found: " + folder;
        return false;
    }
    std::vector<std::string> files;
    // Looks at this folder only, not at those below it, and the extension must be lower-case
    // ".xml".
    for (const auto &entry : fs::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".xml")
            files.push_back(entry.path().string());
    }
    // If the folder cannot be opened, the loop above runs zero times and `ec` tells that apart
    // from an empty folder.
    if (ec) {
        error = "cannot list " + folder + ": " + ec.message();
        return false;
    }
    // A directory listing has no fixed order; sorting makes the order of tables, and so of items
    // in replies, the same on each start.
    std::sort(files.begin(), files.end());
    for (const std::string &file : files) {
        if (!loadFile(file, error))
            return false;
    }
    return true;
}

bool ContentStore::loadFile(const std::string &path, std::string &error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string data = buffer.str();

    Parser p;
    p.path = path;
    // The encoding given here overrides whatever the XML declaration names.
    p.xml = XML_ParserCreate("UTF-8");
    XML_SetUserData(p.xml, &p);
    // Expat takes plain C function pointers, so the lambdas capture nothing and find their Parser
    // through the user data.
    XML_SetElementHandler(
        p.xml,
        [](void *ud, const XML_Char *name, const XML_Char **atts) { static_cast<Parser *>(ud)->start(name, atts); },
        [](void *ud, const XML_Char *) { static_cast<Parser *>(ud)->end(); });
    XML_SetCharacterDataHandler(p.xml, [](void *ud, const XML_Char *s, int len) {
        static_cast<Parser *>(ud)->text(s, len);
    });
    // The whole file goes in as one final piece, so a document that breaks off early is an error
    // as well.
    const bool parsed = XML_Parse(p.xml, data.data(), static_cast<int>(data.size()), XML_TRUE) == XML_STATUS_OK;
    // A message set by fail() wins over expat's own, which would say only that parsing was
    // aborted. The line number has to be read before the parser is freed.
    if (!parsed && p.error.empty()) {
        p.error = path + ":" + std::to_string(XML_GetCurrentLineNumber(p.xml)) + ": " +
                  XML_ErrorString(XML_GetErrorCode(p.xml));
    }
    XML_ParserFree(p.xml);
    if (!p.error.empty()) {
        error = p.error;
        return false;
    }
    for (ContentTable &t : p.tables) {
        // Has to follow the parse, as it covers the rows present at that moment. The index holds
        // row numbers, not pointers, so it stays right when the table is moved.
        t.index();
        m_tables.push_back(std::move(t));
    }
    return true;
}

std::vector<Reply::Item> ContentStore::lookup(const std::string &script, const std::string &ui,
                                              const Request &request) const
{
    std::vector<Reply::Item> out;
    for (const ContentTable &t : m_tables) {
        if (t.script == script && t.ui == ui)
            t.collect(request, out);
    }
    return out;
}

// Joins the XML that index() prepared, without copying items or building elements for the request.
std::string ContentStore::lookupList(const std::string &script, const std::string &ui, const Request &request) const
{
    std::string items;
    for (const ContentTable &t : m_tables) {
        if (t.script == script && t.ui == ui)
            t.collectXml(request, items);
    }
    return Reply::listOfItems(items);
}

// Walks the rows directly instead of through the index, which is how `match` is left out of
// account.
std::vector<Reply::Item> ContentStore::all(const std::string &script, const std::string &ui) const
{
    std::vector<Reply::Item> out;
    for (const ContentTable &t : m_tables) {
        if (t.script == script && t.ui == ui) {
            for (const ContentTable::Row &row : t.rows)
                out.insert(out.end(), row.items.begin(), row.items.end());
        }
    }
    return out;
}

bool ContentStore::has(const std::string &script, const std::string &ui) const
{
    return std::any_of(m_tables.begin(), m_tables.end(),
                       [&](const ContentTable &t) { return t.script == script && t.ui == ui; });
}

// Tables that share script and `ui` give one key.
std::set<ContentStore::Key> ContentStore::keys() const
{
    std::set<Key> out;
    for (const ContentTable &t : m_tables)
        out.insert({t.script, t.ui});
    return out;
}
