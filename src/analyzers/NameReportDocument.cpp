#include "NameReportDocument.h"

#include "ReadingPage.h"

namespace {

struct Variant
{
    int chapter;
    const char *lead; // before the chapter title
};

const Variant &variant(NameReportDocument::Kind kind)
{
    static const Variant people{90, "<br/><br/>"};
    static const Variant business{58, ""};
    return kind == NameReportDocument::Kind::People ? people : business;
}

} // namespace

int NameReportDocument::ChapterPosition(Kind kind)
{
    return variant(kind).chapter;
}

QString NameReportDocument::Build(Kind kind, const QList<ChapterIntroPtr> &chapters,
                                  const QString &name, const QString &desc, bool droid)
{
    const Variant &v = variant(kind);
    const ReadingPage::Chapter intro = ReadingPage::ChapterAt(chapters, v.chapter);
    return ReadingPage::TableOpen(droid) + QLatin1String(v.lead)
        + QStringLiteral("<h2 style='color:#303030'>") + intro.title + QStringLiteral("</h2>")
        + QStringLiteral("<font color='#333333'>") + intro.desc + QStringLiteral("</font>")
        + QStringLiteral("<br/><br/>") + QStringLiteral("<h3>") + name.toHtmlEscaped()
        + QStringLiteral("</h3><br/>")
        + ReadingPage::Fill(desc, {{QStringLiteral("~name~"), name}}) + ReadingPage::TableClose();
}
