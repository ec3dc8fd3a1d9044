// Builders of the reply shapes the application reads: a list (`data` with one `item` per
// entry), a status word inside `data`, and a bare status word. Every text is escaped, and line
// breaks in texts are sent as "\r".
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Reply {

using Field = std::pair<std::string, std::string>;
using Item = std::vector<Field>;

std::string escape(const std::string &text);
// "\r\n" and "\n" become "\r".
std::string lineBreaks(const std::string &text);

std::string list(const std::vector<Item> &items);
std::string emptyList();
std::string wordInData(const std::string &word);
std::string bareWord(const std::string &word);

} // namespace Reply
