/*
 * Builds a panel's layout and finds the current person for it.
 */
#include "ChartPanel.h"

#include "DebugLog.h"
#include "GlobalVarContainer.h"
#include "LayoutAsset.h"
#include "Sprite.h"

void ChartPanel::Build(Sprite *panel, const QString &asset)
{
    LayoutAsset::build(panel, asset);
    panel->setObjectName(asset);
}

const User *ChartPanel::CurrentUser(const QString &what)
{
    // The returned pointer owns nothing; use it at once, while USER still holds the person.
    if (const auto user = GlobalVarContainer::USER)
        return user.get();
    DebugLog::write(what + QStringLiteral(": no current person"));
    return nullptr;
}
