// Builders of the reply shapes the application reads: a list (a root element whose child `data`
// holds one `item` per entry), a status word inside `data`, a bare status word, and the login
// reply. Every text is escaped; line breaks in texts are sent as "\r" (as a character
// reference, so that XML parsers keep it instead of folding it into "\n").
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Reply {

using Field = std::pair<std::string, std::string>;
using Item = std::vector<Field>;

// XML-escapes text for element content: markup characters become entities, "\r" becomes
// "&#13;", characters XML cannot carry are dropped and broken UTF-8 becomes U+FFFD.
std::string escape(const std::string &text);
// "\r\n" and "\n" become "\r".
std::string lineBreaks(const std::string &text);

std::string list(const std::vector<Item> &items);
// One entry of a list as its `item` element, and a list of such elements made ahead
// (list(items) is listOfItems of the items' elements one after the other).
std::string item(const Item &fields);
std::string listOfItems(const std::string &items);
std::string emptyList();
// `<data>word</data>` under the root ("none", "incorrect"; "" for a failed login).
std::string wordInData(const std::string &word);
// The whole reply is the word ("success", "invalid", "duplicate").
std::string bareWord(const std::string &word);
// A successful login: `data` holds the word "success" (a refused login's `data` is empty) and
// the account id stands in an `item` directly under the root.
std::string login(long long accountId);
// A document whose root is `data` with one `item` per entry (the analytics read-back).
std::string dataDocument(const std::vector<Item> &items);

} // namespace Reply
