// A text field: a box that shows plain text or a small HTML subset (font size and colour, line
// breaks, bold, italics, underline, links, lists), sized to its text around its left edge,
// centre or right edge, or fixed with word wrap; or an input field with a character
// restriction, a maximum length, hidden password entry that can be revealed, keyboard focus,
// and "change", "enter", "focusIn" and "focusOut" events (TextEvent).
#pragma once

#include "DisplayObject.h"
#include "TextFormat.h"
#include "TextRestriction.h"

#include <QLineEdit>
#include <QPointer>
#include <QTextDocument>

class QGraphicsProxyWidget;

class TextField : public DisplayObject
{
    Q_OBJECT
public:
    enum class AutoSize { None, Left, Center, Right };

    explicit TextField(DisplayObject *parent = nullptr);
    ~TextField() override;

    QString text() const;
    void setText(const QString &text);
    // HTML subset. Font sizes are pixels: <font size='22'>, <font size='22px'> and
    // <font color='#ff0000' face='...'> work as in the layouts' texts.
    QString htmlText() const { return m_editor || m_html.isNull() ? text() : m_html; }
    void setHtmlText(const QString &html);

    // The format that new text takes (from the layout asset, or set by the screen).
    TextFormat defaultTextFormat() const { return m_format; }
    void setDefaultTextFormat(const TextFormat &format);
    // Applies `format` to the whole text shown now; text set later takes the default again.
    void setTextFormat(const TextFormat &format);

    AutoSize autoSize() const { return m_autoSize; }
    void setAutoSize(AutoSize mode);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);

    // The box, in the field's own units (its position is the box's top-left corner).
    qreal boxWidth() const { return m_box.width(); }
    qreal boxHeight() const { return m_box.height(); }
    void setBoxSize(qreal w, qreal h);
    // Width and height of a text field set its box (in parent units), not its scale.
    void setWidth(qreal w) override;
    void setHeight(qreal h) override;
    // The laid-out text's size, without the 2-unit margin inside the box.
    qreal textWidth() const;
    qreal textHeight() const;

    // Input fields.
    bool isInput() const { return m_editor != nullptr; }
    void setInput(bool on);
    void setRestrict(const QString &pattern); // null: anything may be typed
    QString restrict() const { return m_restriction.pattern(); }
    void setMaxChars(int n); // 0: no limit
    int maxChars() const { return m_maxChars; }
    void setDisplayAsPassword(bool on);
    bool displayAsPassword() const { return m_password; }
    // Gives the input field the keyboard focus (the stage window gets it too).
    void takeFocus();
    bool hasInputFocus() const;
    QLineEdit *editor() const { return m_editor; }

    // The address of the last link tapped in the text ("link" TextEvent).
    QString linkHref() const { return m_linkHref; }

    QPainterPath ownContentPath() const override;

protected:
    QRectF ownBounds() const override { return m_box; }
    void paintContent(QPainter *painter) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Detaches the input editor and frees it once the event in progress is over.
    void releaseEditor();
    void relayout();
    void applyFormatToEditor();
    void setEditorText(const QString &text);
    bool wouldExceedMaxChars(const QString &inserted) const;
    void onClick(Event &event);
    QFont defaultFont() const;
    QColor defaultColor() const;

    QTextDocument m_doc;
    QString m_html; // the last HTML given (null after setText)
    QString m_plain;
    TextFormat m_format;
    AutoSize m_autoSize = AutoSize::None;
    bool m_wordWrap = false;
    QRectF m_box = QRectF(0, 0, 100, 100);
    TextRestriction m_restriction;
    int m_maxChars = 0;
    bool m_password = false;
    QString m_linkHref;
    QPointer<QLineEdit> m_editor;
    QGraphicsProxyWidget *m_proxy = nullptr;
    RestrictionValidator *m_validator = nullptr;
};
