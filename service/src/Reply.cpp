#include "Reply.h"

namespace Reply {

namespace {

const char *const kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<response>";
const char *const kFooter = "</response>";

// Length of the valid UTF-8 sequence starting at s[i], or 0 when it is not valid.
size_t utf8Length(const std::string &s, size_t i)
{
    const auto c = static_cast<unsigned char>(s[i]);
    size_t len = 0;
    unsigned int cp = 0;
    if (c < 0x80)
        return 1;
    if ((c & 0xE0) == 0xC0) {
        len = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + len > s.size())
        return 0;
    for (size_t k = 1; k < len; ++k) {
        const auto cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates, values past U+10FFFF and the two non-characters XML forbids.
    if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
        (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF || cp == 0xFFFE || cp == 0xFFFF)
        return 0;
    return len;
}

std::string element(const std::string &name, const std::string &text)
{
    return "<" + name + ">" + escape(lineBreaks(text)) + "</" + name + ">";
}

std::string itemsOf(const std::vector<Item> &items)
{
    std::string out = "<data>";
    for (const Item &i : items)
        out += item(i);
    out += "</data>";
    return out;
}

} // namespace

std::string item(const Item &fields)
{
    std::string out = "<item>";
    for (const Field &f : fields)
        out += element(f.first, f.second);
    out += "</item>";
    return out;
}

std::string listOfItems(const std::string &items)
{
    return kHeader + ("<data>" + items + "</data>") + kFooter;
}

std::string escape(const std::string &text)
{
    std::string out;
    out.reserve(text.size() + 16);
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80) {
            const size_t len = utf8Length(text, i);
            if (len == 0) {
                out += "\xEF\xBF\xBD";
                ++i;
            } else {
                out.append(text, i, len);
                i += len;
            }
            continue;
        }
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        case '\r': out += "&#13;"; break;
        case '\t':
        case '\n': out += c; break;
        default:
            if (u >= 0x20)
                out += c; // other control characters cannot appear in XML 1.0 and are dropped
        }
        ++i;
    }
    return out;
}

std::string lineBreaks(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue; // the "\n" that follows becomes the one "\r"
        out += text[i] == '\n' ? '\r' : text[i];
    }
    return out;
}

std::string list(const std::vector<Item> &items)
{
    return kHeader + itemsOf(items) + kFooter;
}

std::string dataDocument(const std::vector<Item> &items)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + itemsOf(items);
}

std::string emptyList()
{
    return list({});
}

std::string wordInData(const std::string &word)
{
    return std::string(kHeader) + "<data>" + escape(word) + "</data>" + kFooter;
}

std::string bareWord(const std::string &word)
{
    return word;
}

std::string login(long long accountId)
{
    // `data` carries a word of its own, so a reader that takes the text directly inside `data`
    // (an empty one means a refused login) sees the success; the id stands in an `item`
    // directly under the root.
    const std::string item = "<item>" + element("id", std::to_string(accountId)) + "</item>";
    return std::string(kHeader) + "<data>success</data>" + item + kFooter;
}

} // namespace Reply
