// The ancestral influences reading (reading id 8): the surnames analysed before (reopened
// without being stored again) or the entry of a new one, which is stored; then seven readings
// fetched one after another for the surname's seven values, rated against the current person's
// own numbers, and shown as one document. The opener adds it to the root and on CLOSE_MODULE
// calls CloseWebview and removes it.
#pragma once

#include "AdvisorScreen.h"
#include "SurnameNumbers.h"

#include <QList>
#include <QString>
#include <QStringList>

class AncestralInfluencesModule : public AdvisorScreen
{
    Q_OBJECT
public:
    explicit AncestralInfluencesModule(DisplayObject *parent = nullptr);
    ~AncestralInfluencesModule() override;

    static const QString &Help();
    static inline const QString NO_NAME = QStringLiteral("Please enter a name");

    // True for a, e, i, o, u, y in either case.
    static bool CheckLetter(const QString &s);

    QString ORIG_NAME;
    SurnameNumbers surname;
    QList<double> resultsArray;
    QStringList readingsArray;
    int loadCnt = 0;

private:
    void onNameReportAdded(Event &event);
    void AnalyzeName();
    void RequestStep();
    void onReadingsLoaded(Event &event);
    void GenerateReport();

    void onHistory(const QList<QDomElement> &items) override;
    void getReport() override;
    void onRowChosen(const QVariant &entry) override;
    void onNewReport() override;
    void onCancel() override;
    void ReleaseService() override;
};
