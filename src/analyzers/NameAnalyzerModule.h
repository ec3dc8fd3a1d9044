// The name advisor (reading id 19 for people; the business variant is ObjectNameAnalyzerModule):
// the history of earlier names, the entry of a new one (with a gender for people), the name
// stored, its three numbers sent for the reading, and the reading shown as a document. Requests
// go strictly one at a time: history, store, reading. The opener adds it to the root and on
// CLOSE_MODULE calls CloseWebview and removes it.
#pragma once

#include "AdvisorScreen.h"
#include "MessageTable.h"
#include "NameAdvisorVariant.h"
#include "NameNumbers.h"

#include <QList>
#include <QString>

class NameAnalyzerModule : public AdvisorScreen
{
    Q_OBJECT
public:
    explicit NameAnalyzerModule(DisplayObject *parent = nullptr);
    ~NameAnalyzerModule() override;

    static const QString &PeopleHelp();
    static const QString &BusinessHelp();
    // The status line's messages: "gender", "name", "failed".
    static const QList<TimedText> &Messages();

    const NameAdvisorVariant &variant() const { return m_variant; }
    // -1 none chosen, 0 male, 1 female.
    int gender = -1;
    QString ORIG_NAME;
    NameNumbers numbers;

    DisplayObject *btn_male() const;
    DisplayObject *btn_female() const;

protected:
    NameAnalyzerModule(const NameAdvisorVariant &variant, DisplayObject *parent);

private:
    void onNameReportAdded(Event &event);
    void ConvertName(const QString &name);
    void onReadingsLoaded(Event &event);
    void SetGender(int g);
    void ShowMessage(const QString &key);

    void onHistory(const QList<QDomElement> &items) override;
    void getReport() override;
    void onRowChosen(const QVariant &entry) override;
    void onNewReport() override;
    void onCancel() override;
    void ReleaseService() override;

    const NameAdvisorVariant &m_variant;
};
