/*
 * Builds a drop-down list out of sprites on each opening and discards it on closing, so no part of
 * it is reused. The items and the chosen index live in m_items and m_selected; the list is a
 * picture of them made by BuildList(). Taps come back through closures that call onFaceTap(),
 * onItemTap() or close(). m_list doubles as the open flag, and ShowLabel() brings the face in line
 * with the selection.
 */
#include "ComboBox.h"

#include "DisplayObject.h"
#include "MouseEvent.h"
#include "Sprite.h"
#include "Stage.h"
#include "TextField.h"

#include <QtMath>

namespace {

// The list's look, in the face's units: paper rows with a thin line, the chosen row marked.
constexpr quint32 kPaper = 0xffffff;
constexpr quint32 kLine = 0xe4def5;
constexpr quint32 kChosen = 0xece6ff;
constexpr quint32 kDim = 0x1f1a3a;
constexpr qreal kDimAlpha = 0.12;
constexpr qreal kCorner = 12;

DisplayObject *topOf(DisplayObject *o)
{
    while (o && o->parentObject())
        o = o->parentObject();
    return o;
}

} // namespace

ComboBox::ComboBox(DisplayObject *face) : QObject(face), m_face(face)
{
    if (!m_face)
        return;
    m_face->setMouseChildren(false);
    m_face->setButtonMode(true);
    m_face->addEventListener(MouseEvent::CLICK, this, [this](Event &) { onFaceTap(); }, QByteArrayLiteral("face"));
}

ComboBox::~ComboBox()
{
    // The list hangs from the root of the display tree, not from the face, so it could outlive the
    // combo box if it were not closed here.
    close();
}

void ComboBox::addItem(const QString &label, const QVariant &data)
{
    m_items << Item{label, data};
    if (m_selected < 0)
        setSelectedIndex(0);
}

void ComboBox::removeAll()
{
    // Rows hold indexes into m_items, so the list has to go before the items do.
    close();
    m_items.clear();
    m_selected = -1;
    // Index -1 yields a default Item, so this blanks the face.
    ShowLabel();
}

void ComboBox::setSelectedIndex(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    m_selected = index;
    ShowLabel();
}

void ComboBox::ShowLabel()
{
    if (!m_face)
        return;
    if (TextField *title = qobject_cast<TextField *>(m_face->findPart(QStringLiteral("title_txt"))))
        title->setText(selectedLabel());
}

void ComboBox::onFaceTap()
{
    if (isOpen())
        close();
    else
        open();
}

void ComboBox::open()
{
    // BuildList() can still decline a face without area, so isOpen() may be false after this call.
    if (isOpen() || !m_face || m_items.isEmpty() || !m_face->stage())
        return;
    BuildList();
}

void ComboBox::close()
{
    if (!m_list)
        return;
    Sprite *list = m_list;
    // Cleared first, so isOpen() is already false while the list is taken apart.
    m_list = nullptr;
    if (DisplayObject *parent = list->parentObject())
        parent->removeChild(list);
    list->setVisible(false);
    // A tap on a row or the cover gets here from inside that sprite's own event, so the list must
    // outlive the call.
    list->deleteLater();
}

void ComboBox::onItemTap(int index)
{
    // Closed before the event goes out, so a listener may reopen the list or replace the items.
    close();
    // Compared before setSelectedIndex() overwrites m_selected; tapping the chosen row raises
    // nothing.
    const bool changed = index != m_selected;
    setSelectedIndex(index);
    if (changed)
        dispatchEvent(Event(CHANGE));
}

void ComboBox::BuildList()
{
    DisplayObject *root = topOf(m_face);
    const Stage *stage = m_face->stage();
    const QRectF local = m_face->localBounds();
    const QRectF onStage = m_face->boundsIn(nullptr);
    if (!root || local.isEmpty() || onStage.isEmpty())
        return;
    // Stage units per face unit: a face 30 units high that shows 45 high gives 1.5.
    const qreal scale = onStage.height() / local.height();
    const qreal stageW = stage->stageWidth();
    const qreal stageH = stage->stageHeight();
    const qreal rowW = local.width();
    const qreal rowH = local.height();

    // As many rows per column as fit on the stage, as few columns as the items need.
    const int fit = qMax(1, int((stageH - 2 * kStageMargin) / (rowH * scale)));
    // Both divisions round up. With 40 items and fit 19, columns is 58 / 19 = 3 and rows is 42 / 3
    // = 14.
    const int n = int(m_items.size());
    const int columns = (n + fit - 1) / fit;
    const int rows = (n + columns - 1) / columns;
    const qreal listW = columns * rowW * scale;
    const qreal listH = rows * rowH * scale;

    // Below the face when it fits, else above it, else as low as the stage allows.
    qreal y = onStage.bottom();
    if (y + listH > stageH - kStageMargin)
        y = onStage.top() - listH;
    if (y < kStageMargin)
        y = qMax(kStageMargin, stageH - kStageMargin - listH);
    // The inner qMax keeps the upper bound from falling below the margin when the list is wider
    // than the stage.
    const qreal x = qBound(kStageMargin, onStage.left(), qMax(kStageMargin, stageW - kStageMargin - listW));

    m_list = new Sprite(root);
    m_list->setObjectName(m_face->objectName() + QStringLiteral("_list"));
    const QPointF at = root->mapFromScene(QPointF(x, y));
    m_list->setPos(at);
    // The root's own scale is divided out, since the list inherits it; the floor avoids a division
    // by zero.
    m_list->setScale(scale / qMax<qreal>(1e-6, root->sceneTransform().m11()));

    // A faint cover over the whole stage: a tap on it closes the list unchanged.
    auto *catcher = new Sprite(m_list);
    catcher->setObjectName(QStringLiteral("catcher"));
    catcher->graphics().beginFill(kDim, kDimAlpha);
    // The list's origin sits at (x, y) on the stage, so the stage corner is at minus that, in list
    // units: x = 100 at scale 2 gives -50.
    catcher->graphics().drawRect(-x / scale, -y / scale, stageW / scale, stageH / scale);
    catcher->graphics().endFill();
    catcher->addEventListener(MouseEvent::CLICK, this, [this](Event &) { close(); }, QByteArrayLiteral("catcher"));

    auto *panel = new Sprite(m_list);
    panel->setObjectName(QStringLiteral("panel"));
    panel->graphics().lineStyle(1, kLine);
    panel->graphics().beginFill(kPaper);
    panel->graphics().drawRoundRect(0, 0, columns * rowW, rows * rowH, kCorner);
    panel->graphics().endFill();
    panel->setDropShadow(DropShadow{QColor(0, 0, 0), 0.25, 10, 3, 90});

    const TextField *faceTitle = qobject_cast<TextField *>(m_face->findPart(QStringLiteral("title_txt")));
    for (int i = 0; i < n; ++i) {
        // Fills column by column: with 14 rows, item 20 lands in column 1, row 6.
        const int column = i / rows;
        const int row = i % rows;
        auto *item = new Sprite(m_list);
        item->setObjectName(QStringLiteral("item_%1").arg(i));
        item->setPos(column * rowW, row * rowH);
        // The whole row takes the tap; the chosen one is marked inside it.
        item->graphics().beginFill(kPaper, 0.01);
        item->graphics().drawRect(0, 0, rowW, rowH);
        item->graphics().endFill();
        if (i == m_selected) {
            item->graphics().beginFill(kChosen);
            item->graphics().drawRoundRect(2, 2, rowW - 4, rowH - 4, kCorner / 2);
            item->graphics().endFill();
        }
        if (row > 0) {
            item->graphics().lineStyle(1, kLine);
            item->graphics().moveTo(kCorner, 0);
            item->graphics().lineTo(rowW - kCorner, 0);
            item->graphics().lineStyle();
        }
        auto *label = new TextField(item);
        label->setObjectName(QStringLiteral("title_txt"));
        if (faceTitle) {
            label->setDefaultTextFormat(faceTitle->defaultTextFormat());
            label->setPos(faceTitle->x(), faceTitle->y());
        }
        label->setAutoSize(TextField::AutoSize::Left);
        label->setText(m_items.at(i).label);
        // Centred only now because the height depends on the text just set.
        if (!faceTitle)
            label->setPos(kCorner, (rowH - label->height()) / 2);
        item->setMouseChildren(false);
        item->setButtonMode(true);
        // The index is captured by value; items added while the list is open go at the end, so it
        // stays right.
        item->addEventListener(MouseEvent::CLICK, this, [this, i](Event &) { onItemTap(i); },
                               QByteArrayLiteral("item") + QByteArray::number(i));
    }
}
