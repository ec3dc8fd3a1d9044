// The parsers of the start-up replies, the menu data file and the people list, which fill the
// lists of GlobalVarContainer: each replaces (or, for the chapters, appends to) its list.
#pragma once

#include "ChapterIntro.h"

#include <QDomDocument>
#include <QList>

class GlobalVarContainerParsers
{
public:
    GlobalVarContainerParsers() = delete;

    // PAGES_ARRAY, MENU_ARRAY with NUMBER_COLORS, CHAPTERS with ALL_CHAPTERS, USERS_ARRAY.
    static void ParsePages(const QDomDocument &reply);
    static void ParseMenu(const QDomDocument &file);
    static void ParseChapterIntros(const QDomDocument &reply);
    // The chapter introductions of a chapter reply in reply order ("\r" as "<br/>"), without
    // storing them anywhere.
    static QList<ChapterIntroPtr> ReadChapterIntros(const QDomDocument &reply);
    static void ParseUsers(const QDomDocument &reply);
};
