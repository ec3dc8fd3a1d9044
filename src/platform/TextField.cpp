/*
 * Shows text in one of two ways: as a text document that the field lays out and paints itself, or,
 * in input mode, through a line edit embedded in the scene by a proxy. A non-null m_editor marks
 * input mode, and most methods branch on it; setInput() carries the text across when the mode
 * changes. Setters store their values in the field, so they survive the editor, and changes that
 * affect geometry end in relayout(). Editor signals and filtered focus events are passed on as
 * bubbling TextEvents, as are clicks on links.
 */
#include "TextField.h"

#include "MouseEvent.h"
#include "Stage.h"
#include "TextEvent.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>

namespace {

constexpr qreal kGutter = 2; // margin between the box and the text, on every side

// Rewrites the layouts' HTML into Qt's rich text: <font size> is in pixels there, and line
// breaks typed into the text are breaks.
QString toRichText(const QString &html)
{
    static const QRegularExpression fontTag(QStringLiteral("<font\\b([^>]*)>"),
                                            QRegularExpression::CaseInsensitiveOption);
    // The value may be in single quotes, double quotes or bare, each with its own capture group.
    // At most one group is filled, so joining the three below gives the value.
    static const QRegularExpression attr(QStringLiteral("(\\w+)\\s*=\\s*(?:'([^']*)'|\"([^\"]*)\"|([^\\s>]+))"));
    QString out;
    qsizetype last = 0;
    auto it = fontTag.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += html.mid(last, m.capturedStart() - last);
        last = m.capturedEnd();
        QStringList kept;
        QStringList style;
        auto ai = attr.globalMatch(m.captured(1));
        while (ai.hasNext()) {
            const QRegularExpressionMatch a = ai.next();
            const QString name = a.captured(1).toLower();
            QString value = a.captured(2) + a.captured(3) + a.captured(4);
            if (name == QLatin1String("size")) {
                value.remove(QStringLiteral("px"));
                bool ok = false;
                const double px = value.trimmed().toDouble(&ok);
                // A plain number becomes a pixel size: "14" and "14px" both give font-size:14px. A
                // signed value such as "+2" is a relative size and is dropped, as is anything that
                // is not a number.
                if (ok && !value.startsWith(QLatin1Char('+')) && !value.startsWith(QLatin1Char('-')))
                    style << QStringLiteral("font-size:%1px").arg(px);
            } else if (name == QLatin1String("color")) {
                // Qt reads colours in the "#" notation, so 0xFF0000 becomes #FF0000.
                if (value.startsWith(QLatin1String("0x")))
                    value = QLatin1Char('#') + value.mid(2);
                kept << QStringLiteral("color=\"%1\"").arg(value.toHtmlEscaped());
            } else if (name == QLatin1String("face")) {
                kept << QStringLiteral("face=\"%1\"").arg(value.toHtmlEscaped());
            } else if (name == QLatin1String("style")) {
                style << value;
            }
        }
        if (!style.isEmpty())
            kept << QStringLiteral("style=\"%1\"").arg(style.join(QLatin1Char(';')).toHtmlEscaped());
        out += QStringLiteral("<font") + (kept.isEmpty() ? QString() : QLatin1Char(' ') + kept.join(QLatin1Char(' '))) + QLatin1Char('>');
    }
    out += html.mid(last);
    // The pair must be replaced before the single characters, or one "\r\n" would turn into two
    // breaks.
    out.replace(QStringLiteral("\r\n"), QStringLiteral("<br/>"));
    out.replace(QLatin1Char('\r'), QStringLiteral("<br/>"));
    out.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    static const QRegularExpression textformat(QStringLiteral("</?textformat\\b[^>]*>"),
                                               QRegularExpression::CaseInsensitiveOption);
    out.remove(textformat);
    // The pre-wrap style keeps runs of spaces that HTML would otherwise collapse into one.
    return QStringLiteral("<body style=\"white-space:pre-wrap\">") + out + QStringLiteral("</body>");
}

} // namespace

TextField::TextField(DisplayObject *parent)
    : DisplayObject(parent)
{
    // The margin is zero because kGutter is applied by hand when painting, measuring and finding
    // links.
    m_doc.setDocumentMargin(0);
    m_doc.setUndoRedoEnabled(false);
    addEventListener(MouseEvent::CLICK, this, &TextField::onClick);
    relayout();
}

TextField::~TextField()
{
    releaseEditor();
}

void TextField::releaseEditor()
{
    if (!m_proxy)
        return;
    // The filter goes first, so focus changes caused by taking the proxy off the scene no longer
    // reach this field's listeners.
    if (m_editor)
        m_editor->removeEventFilter(this);
    // A listener of ENTER, CHANGE or a focus event may close the field's screen while Qt is
    // still inside the editor's own event handling: the editor is taken off the scene now and
    // freed once that handling is over.
    m_proxy->setParentItem(nullptr);
    if (QGraphicsScene *s = m_proxy->scene())
        s->removeItem(m_proxy);
    m_proxy->deleteLater(); // takes the editor and its validator with it
    m_proxy = nullptr;
    m_editor = nullptr;
    m_validator = nullptr;
}

// Fills in whatever the format leaves open. The pixel size is kept at 1 or more, since Qt does not
// accept zero: a size of 0.4 rounds to 0 and becomes 1.
QFont TextField::defaultFont() const
{
    QFont f(m_format.font.isEmpty() ? QStringLiteral("DejaVu Sans") : m_format.font);
    f.setPixelSize(qMax(1, qRound(m_format.size.value_or(12))));
    f.setBold(m_format.bold.value_or(false));
    f.setItalic(m_format.italic.value_or(false));
    f.setUnderline(m_format.underline.value_or(false));
    if (m_format.letterSpacing)
        f.setLetterSpacing(QFont::AbsoluteSpacing, *m_format.letterSpacing);
    return f;
}

QColor TextField::defaultColor() const
{
    return m_format.color.value_or(QColor(Qt::black));
}

// In input mode the editor holds the current text, and the document may lag behind it.
QString TextField::text() const
{
    if (m_editor)
        return m_editor->text();
    return m_doc.toPlainText();
}

void TextField::setText(const QString &text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // A null m_html marks the content as plain text; setDefaultTextFormat() uses this to decide
    // which source to load again.
    m_html = QString();
    m_plain = t;
    if (m_editor) {
        setEditorText(t);
        return;
    }
    m_doc.setPlainText(t);
    relayout();
}

void TextField::setHtmlText(const QString &html)
{
    if (m_editor) {
        // The line edit shows plain text only, so the markup is stripped for it.
        setEditorText(QTextDocumentFragment::fromHtml(html).toPlainText());
        m_html = html;
        return;
    }
    m_html = html;
    m_plain = QString();
    m_doc.setHtml(toRichText(html));
    relayout();
}

void TextField::setEditorText(const QString &text)
{
    // The restriction and the maximum length govern what the user types, not what the
    // program puts into the field.
    m_editor->setValidator(nullptr);
    m_editor->setText(text);
    m_editor->setValidator(m_validator);
}

// Merges into the field's own format and loads the content again from its source. That discards
// character formatting which setTextFormat() had put on the document.
void TextField::setDefaultTextFormat(const TextFormat &format)
{
    m_format.merge(format);
    // The document's defaults are what text without its own formatting shows.
    if (!m_html.isNull())
        m_doc.setHtml(toRichText(m_html));
    else
        m_doc.setPlainText(m_plain);
    applyFormatToEditor();
    relayout();
}

// Without an editor this formats just the text present now, and only in the properties that are
// set; m_format stays as it was, so text set later does not inherit it. A line edit has a single
// style, so in input mode the change goes into m_format instead.
void TextField::setTextFormat(const TextFormat &format)
{
    if (m_editor) {
        m_format.merge(format);
        applyFormatToEditor();
        return;
    }
    QTextCursor cursor(&m_doc);
    cursor.select(QTextCursor::Document);
    QTextCharFormat cf;
    if (!format.font.isEmpty())
        cf.setFontFamilies(QStringList{format.font});
    if (format.size)
        cf.setProperty(QTextFormat::FontPixelSize, qRound(*format.size));
    if (format.color)
        cf.setForeground(*format.color);
    if (format.bold)
        cf.setFontWeight(*format.bold ? QFont::Bold : QFont::Normal);
    if (format.italic)
        cf.setFontItalic(*format.italic);
    if (format.underline)
        cf.setFontUnderline(*format.underline);
    if (format.letterSpacing) {
        cf.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        cf.setFontLetterSpacing(*format.letterSpacing);
    }
    cursor.mergeCharFormat(cf);
    if (format.align) {
        QTextBlockFormat bf;
        bf.setAlignment(*format.align);
        cursor.mergeBlockFormat(bf);
    }
    relayout();
}

void TextField::setAutoSize(AutoSize mode)
{
    m_autoSize = mode;
    relayout();
}

void TextField::setWordWrap(bool on)
{
    m_wordWrap = on;
    relayout();
}

void TextField::setBoxSize(qreal w, qreal h)
{
    m_box = QRectF(0, 0, qMax<qreal>(0, w), qMax<qreal>(0, h));
    relayout();
}

// The width is given in the parent's units, the box is kept in the field's own: 200 at a scale of
// 2 makes a box 100 wide. A scale of zero cannot be divided by, so the value is then used as it
// is.
void TextField::setWidth(qreal w)
{
    setBoxSize(scaleX() != 0 ? w / qAbs(scaleX()) : w, m_box.height());
}

void TextField::setHeight(qreal h)
{
    setBoxSize(m_box.width(), scaleY() != 0 ? h / qAbs(scaleY()) : h);
}

qreal TextField::textWidth() const
{
    if (m_editor)
        return QFontMetricsF(defaultFont()).horizontalAdvance(m_editor->text());
    return m_doc.idealWidth();
}

qreal TextField::textHeight() const
{
    if (m_editor)
        return QFontMetricsF(defaultFont()).height();
    return m_doc.size().height();
}

// Brings document, box and editor into line with the current settings. The font and wrap options
// must be set before anything is measured, because the automatic size is taken from the finished
// layout.
void TextField::relayout()
{
    const QRectF oldBox = m_box;
    m_doc.setDefaultFont(defaultFont());
    QTextOption option = m_doc.defaultTextOption();
    option.setAlignment(m_format.align.value_or(Qt::AlignLeft));
    option.setWrapMode(m_wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    m_doc.setDefaultTextOption(option);

    // Wrapped text and fixed boxes are laid out to the box width less both gutters. Otherwise -1
    // leaves the width open, so that idealWidth() reports the natural width of the lines.
    if (m_wordWrap || (m_autoSize == AutoSize::None && !m_editor))
        m_doc.setTextWidth(qMax<qreal>(0, m_box.width() - 2 * kGutter));
    else
        m_doc.setTextWidth(-1);

    if (m_autoSize != AutoSize::None && !m_editor) {
        const qreal w = m_wordWrap ? m_box.width() : m_doc.idealWidth() + 2 * kGutter;
        const qreal h = m_doc.size().height() + 2 * kGutter;
        // Centred and right-aligned lines need a definite width to align within, so the natural
        // width is now set as the text width.
        if (!m_wordWrap)
            m_doc.setTextWidth(m_doc.idealWidth());
        // The field keeps its left edge, centre or right edge where it was.
        const qreal grow = (w - oldBox.width()) * qAbs(scaleX());
        // With no scaling, a box growing from 100 to 140 moves x by -20 when centred and by -40
        // when right-aligned. The old width is needed for this, so m_box is replaced afterwards.
        if (m_autoSize == AutoSize::Center)
            setX(x() - grow / 2);
        else if (m_autoSize == AutoSize::Right)
            setX(x() - grow);
        m_box = QRectF(0, 0, w, h);
    }
    if (m_proxy)
        m_proxy->setGeometry(m_box);
    contentChanged();
}

QPainterPath TextField::ownContentPath() const
{
    QPainterPath p;
    p.addRect(m_box);
    return p;
}

void TextField::paintContent(QPainter *painter)
{
    if (m_editor)
        return; // the input draws itself
    painter->save();
    // The clip is set before the shift because m_box is in the field's coordinates, while the
    // document draws from its own origin.
    painter->setClipRect(m_box, Qt::IntersectClip);
    painter->translate(kGutter, kGutter);
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.palette.setColor(QPalette::Text, defaultColor());
    m_doc.documentLayout()->draw(painter, ctx);
    painter->restore();
}

void TextField::onClick(Event &event)
{
    if (m_editor)
        return;
    auto *me = dynamic_cast<MouseEvent *>(&event);
    if (!me)
        return;
    // Undoes the shift made in paintContent(): a click at (12,7) in the field is (10,5) in the
    // document.
    const QPointF local = mapFromScene(me->stagePoint()) - QPointF(kGutter, kGutter);
    const QString href = m_doc.documentLayout()->anchorAt(local);
    if (href.isEmpty())
        return;
    // Stored before the event goes out, so that listeners can already read the address.
    m_linkHref = href;
    TextEvent link(TextEvent::LINK, true);
    dispatchEvent(link);
}

void TextField::setInput(bool on)
{
    if (on == isInput())
        return;
    if (!on) {
        // The text is read before releaseEditor(), which clears m_editor. With the editor gone,
        // setText() then writes to the document.
        const QString t = m_editor->text();
        releaseEditor();
        setText(t);
        return;
    }
    const QString t = m_doc.toPlainText();
    auto *editor = new QLineEdit;
    editor->setFrame(false);
    editor->setAttribute(Qt::WA_TranslucentBackground);
    editor->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0px; }"));
    editor->setTextMargins(0, 0, 0, 0);
    editor->setContextMenuPolicy(Qt::NoContextMenu);
    m_validator = new RestrictionValidator(editor);
    editor->setValidator(m_validator);
    m_proxy = new QGraphicsProxyWidget(this);
    m_proxy->setWidget(editor);
    m_editor = editor;
    editor->installEventFilter(this);
    // textEdited is raised for edits by the user and not for QLineEdit::setText(), so text set by
    // the program raises no CHANGE.
    connect(editor, &QLineEdit::textEdited, this, [this] {
        TextEvent e(TextEvent::CHANGE, true);
        dispatchEvent(e);
    });
    connect(editor, &QLineEdit::returnPressed, this, [this] {
        TextEvent e(TextEvent::ENTER, true);
        dispatchEvent(e);
    });
    setEditorText(t);
    // These setters kept their values while there was no editor. Calling them again with the
    // stored values hands the settings to the new one.
    setRestrict(m_restriction.pattern());
    setMaxChars(m_maxChars);
    setDisplayAsPassword(m_password);
    applyFormatToEditor();
    relayout();
}

void TextField::applyFormatToEditor()
{
    if (!m_editor)
        return;
    m_editor->setFont(defaultFont());
    QPalette pal = m_editor->palette();
    pal.setColor(QPalette::Text, defaultColor());
    pal.setColor(QPalette::Base, Qt::transparent);
    m_editor->setPalette(pal);
    m_editor->setAlignment(m_format.align.value_or(Qt::AlignLeft) | Qt::AlignVCenter);
}

void TextField::setRestrict(const QString &pattern)
{
    m_restriction = TextRestriction(pattern);
    if (m_validator)
        m_validator->setRestriction(m_restriction);
}

// Zero means no limit, and negative values count as zero. The limit is not given to the line edit,
// whose own maximum length would also cut text set by the program; eventFilter() applies it to
// input instead.
void TextField::setMaxChars(int n)
{
    m_maxChars = qMax(0, n);
}

void TextField::setDisplayAsPassword(bool on)
{
    m_password = on;
    if (m_editor)
        m_editor->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal);
}

void TextField::takeFocus()
{
    if (!m_editor)
        return;
    // Focus is needed at three levels: the view receives the keys, the scene passes them to the
    // proxy, and the proxy to the line edit.
    if (Stage *s = stage())
        s->setFocus(Qt::OtherFocusReason);
    m_proxy->setFocus(Qt::OtherFocusReason);
    m_editor->setFocus(Qt::OtherFocusReason);
}

bool TextField::hasInputFocus() const
{
    return m_editor && m_proxy->hasFocus();
}

// Counts only the characters that the restriction lets through, and treats selected text as free
// room because the input replaces it. With a maximum of 10, a text of 8 and 3 selected, 5 more
// characters fit.
bool TextField::wouldExceedMaxChars(const QString &inserted) const
{
    if (m_maxChars <= 0 || inserted.isEmpty())
        return false;
    const QString kept = m_restriction.filter(inserted);
    const int room = m_maxChars - (int(m_editor->text().size()) - int(m_editor->selectedText().size()));
    return kept.size() > room;
}

// Sees the editor's events before the editor does; returning true swallows an event.
bool TextField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor && event->type() == QEvent::KeyPress) {
        // Typing beyond the maximum length is refused; text set by the program may be longer.
        auto *key = static_cast<QKeyEvent *>(event);
        const QString typed = key->text();
        // Backspace, Enter and shortcuts carry no printable text, so they pass even when the field
        // is full.
        if (!typed.isEmpty() && typed.at(0).isPrint() && wouldExceedMaxChars(typed))
            return true;
        if (key->matches(QKeySequence::Paste) && m_maxChars > 0) {
            // A paste is shortened to fit rather than refused: with room for 2, "abcd" inserts
            // "ab". Room is negative when the program has set a longer text, and left() would
            // return the whole string for a negative count, hence the lower bound of zero.
            QString pasted = m_restriction.filter(QGuiApplication::clipboard()->text());
            const int room = m_maxChars - (int(m_editor->text().size()) - int(m_editor->selectedText().size()));
            m_editor->insert(pasted.left(qMax(0, room)));
            return true;
        }
    }
    if (watched == m_editor && event->type() == QEvent::InputMethod) {
        auto *im = static_cast<QInputMethodEvent *>(event);
        // Only committed text is measured; text still being composed passes through.
        if (wouldExceedMaxChars(im->commitString()))
            return true;
    }
    if (watched == m_editor && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const QPointer<TextField> self(this);
        TextEvent e(event->type() == QEvent::FocusIn ? TextEvent::FOCUS_IN : TextEvent::FOCUS_OUT, true);
        dispatchEvent(e);
        if (!self)
            return false; // a listener closed the field; the editor goes on with its event
    }
    return DisplayObject::eventFilter(watched, event);
}
