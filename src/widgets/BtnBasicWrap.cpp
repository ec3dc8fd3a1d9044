/*
 * Differs from its base only in the asset name it hands to BasicButton.
 */
#include "BtnBasicWrap.h"

BtnBasicWrap::BtnBasicWrap(const QString &label, quint32 color, int style, qreal fontSize,
                           bool bigHit, DisplayObject *parent)
    : BasicButton(QStringLiteral("Btn_BasicWrap"), label, color, style, fontSize, bigHit, parent)
{
}
