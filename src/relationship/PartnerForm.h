// The rules of the four-panel partner form, without its display: the panel steps, the checks of
// Get report with their messages, the review texts and the partner record built from what was
// typed; and the earlier partners of one reading read from the service's reply.
#pragma once

#include "PersonRecord.h"

#include <QList>
#include <QString>

class ServiceReply;

class PartnerForm
{
public:
    enum class Panel { Setup, Birth, Current, Review };

    // What the form holds.
    QString firstName, middleName, lastName;     // at birth
    QString currentFirstName, currentLastName;   // now (no current middle name)
    int month = 0;                               // MONTH_SELECTED, 0-11
    QString day, year;
    int gender = 0;                              // 0 male, 1 female
    Panel panel = Panel::Setup;

    // Next and Prev: true when the panel changed. Every entry into the birth panel empties
    // the year.
    bool Next();
    bool Prev();
    QString PageState() const; // "SETUP", "BIRTH", "CURRENT", "REVIEW"

    // At least one character in the birth first and last names, the current first name and
    // the day, and at least four in the year.
    bool IS_VALID() const;

    // The checks of Get report in order: a year after `currentYear`; a form not valid; a
    // birth date that does not exist. An empty message when the report may be built.
    struct Check
    {
        QString message;
        int fadeAfterMs = 0;
        bool ok() const { return message.isEmpty(); }
    };
    Check Validate(int currentYear) const;

    // The review panel's texts.
    QString ReviewName() const;        // name_txt
    QString ReviewCurrentName() const; // name_int_txt
    QString ReviewDob() const;         // dob_txt, as 3-7-1980
    QString ReviewGender() const;      // gender_txt

    // The partner record: id -1, user "other", dob month/day/year with the numbers as typed.
    PersonRecord Record() const;

    // The partners of the reply with `reportType`, in reply order, each with id -1, user
    // "other" and its dob turned into month/day/year. `anyItem` tells whether the reply held
    // any partner at all (else the form is shown at once).
    static QList<PersonRecordPtr> PartnersOf(const ServiceReply &reply, int reportType, bool *anyItem = nullptr);

    static const QString &NotBornMessage();
    static const QString &MissingMessage();
    static const QString &NoSuchDateMessage();
};
