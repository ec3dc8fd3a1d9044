#include "Reply.h"

namespace Reply {

std::string escape(const std::string &text)
{
    std::string out;
    out.reserve(text.size() + 16);
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string lineBreaks(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue; // "\r\n" keeps only its "\r"... added below by the "\n"
        out += text[i] == '\n' ? '\r' : text[i];
    }
    return out;
}

std::string list(const std::vector<Item> &items)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>";
    for (const Item &item : items) {
        out += "<item>";
        for (const Field &f : item)
            out += "<" + f.first + ">" + escape(lineBreaks(f.second)) + "</" + f.first + ">";
        out += "</item>";
    }
    out += "</data>";
    return out;
}

std::string emptyList()
{
    return list({});
}

std::string wordInData(const std::string &word)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<data>" + escape(word) + "</data>";
}

std::string bareWord(const std::string &word)
{
    return word;
}

} // namespace Reply
