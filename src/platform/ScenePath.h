// Finds display objects on a stage the way a person looking at the screen would: by "/"-separated
// part names read as descendants ("Welcome_Screen/btn_login" is a node named btn_login with an
// ancestor named Welcome_Screen), or by the text they show. Only nodes a person can see count:
// shown with every ancestor, alpha above 0 along the chain, centre inside the stage. When
// several match, the topmost one in stacking order wins. A part whose centre a masked ancestor
// hides (a list row scrolled out of view) does not count either. Also writes the display tree as JSON
// and checks a screen's layout (parts inside the stage, buttons not overlapping).
#pragma once

#include <QJsonArray>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

class DisplayObject;
class Stage;
class TextField;

class ScenePath
{
public:
    ScenePath() = delete;

    // The topmost visible node matching `path`, or null.
    static DisplayObject *find(const Stage *stage, const QString &path);
    // Every visible match, bottom to top.
    static QList<DisplayObject *> findAll(const Stage *stage, const QString &path);
    // The topmost visible node whose text (a text field's, or a labelled button's) is `text`,
    // ignoring surrounding white space.
    static DisplayObject *findText(const Stage *stage, const QString &text);
    // The topmost visible text field whose text contains `text`, or null.
    static TextField *findTextContaining(const Stage *stage, const QString &text);

    // Whether a person can see the node: shown with every ancestor, alpha above 0 along the
    // chain, on `stage`, centre inside it and not hidden by a masked ancestor.
    static bool isVisible(const DisplayObject *node, const Stage *stage);
    // Centre of the node's content in stage units.
    static QPointF centre(const DisplayObject *node);
    // Every node on the stage, in painting order (bottom first), visible or not.
    static QList<DisplayObject *> nodes(const Stage *stage);
    // The text a node shows: a text field's text, or the text of a button's one label.
    static QString textOf(const DisplayObject *node);
    // "A/B/c" from the node's named ancestors (unnamed ones are left out).
    static QString pathOf(const DisplayObject *node);

    // The display tree, one object per node: "name", "class", "visible" (as isVisible),
    // "alpha", "rect" ([x, y, w, h] on the stage), "text" (text fields), "source" (pictures:
    // the file or web address) and "children" (in stacking order, when there are any).
    static QJsonArray dump(const Stage *stage);
    static bool dumpToFile(const Stage *stage, const QString &file);

    // Paths of the shown named nodes under `root` (the whole stage when null; masked-away
    // ones left out) whose stage rectangle is not inside the stage; empty when all are.
    static QStringList partsOutsideStage(const Stage *stage, const DisplayObject *root = nullptr);
    // "a <> b" for each pair of shown buttons (nodes with buttonMode) under `root` whose
    // stage rectangles overlap by more than a unit; empty when none do.
    static QStringList overlappingButtons(const Stage *stage, const DisplayObject *root = nullptr);
};
