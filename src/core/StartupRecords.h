// Records of the start-up data: information pages and the groups of the menu data file.
#pragma once

#include <QList>
#include <QString>

struct PageRecord
{
    QString id;
    QString page;
    QString title;
    QString desc;
};

struct MenuEntry
{
    QString title;
    QString ititle;
    int id = 0;
    QString desc;
    QString icon;
    QString color; // "0x" and six hexadecimal digits
};

struct MenuGroup
{
    int id = 0; // the group's position in the file
    QString title;
    QList<MenuEntry> subMenu;
};
