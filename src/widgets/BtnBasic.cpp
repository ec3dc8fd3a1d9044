/*
 * Passes its arguments on to BasicButton, adding only the asset name.
 */
#include "BtnBasic.h"

BtnBasic::BtnBasic(const QString &label, quint32 color, int style, qreal fontSize, bool bigHit,
                   DisplayObject *parent)
    : BasicButton(QStringLiteral("Btn_Basic"), label, color, style, fontSize, bigHit, parent)
{
}
