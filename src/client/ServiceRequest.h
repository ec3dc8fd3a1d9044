// One post to the web service as the client builds it: the server script, the URL-encoded form
// fields and the channel it travels on. Built by PhpRequests, posted by PhpUtility.
#pragma once

#include <QMap>
#include <QString>

struct ServiceRequest
{
    enum Channel { General, Update };

    QString script;
    QMap<QString, QString> fields;
    Channel channel = General;

    // A request whose script name is not a plain "name.php" is never posted.
    bool isValid() const;
};
