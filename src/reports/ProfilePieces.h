// The fifteen chart pieces of the personality profile, made under the names that the picture
// list ("xml/images.xml") gives them: three chart classes that draw themselves and twelve
// layout assets filled with the person's numbers and number colours. The profile screen holds
// them off screen and saves each one as a picture.
#pragma once

#include <QString>
#include <QStringList>

class DisplayObject;
class User;

class ProfilePieces
{
public:
    ProfilePieces() = delete;

    // The fifteen piece names in the order of the shipped picture list.
    static const QStringList &Names();
    // Whether `iclass` names a piece.
    static bool Has(const QString &iclass);

    // A new piece for `iclass`, filled from `user` and owned by `parent` (the caller when
    // null). Null, with a debug-log line, for a name that is no piece.
    static DisplayObject *Create(const QString &iclass, const User &user, DisplayObject *parent = nullptr);

    // The layout asset of a filled asset piece ("expression" gives "Chart_Expression"); the
    // empty text for the three chart classes and for unknown names.
    static QString AssetOf(const QString &iclass);
};
