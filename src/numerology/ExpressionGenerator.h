// Sums the letter values of the birth name of the person being computed per plane of
// expression (physical, mental, emotional, intuitive) into valuesArray.
#pragma once

#include <QList>

class User;

class ExpressionGenerator
{
public:
    explicit ExpressionGenerator(const User &person);

    QList<double> valuesArray{0, 0, 0, 0};
};
