// Computes the numbers of a person that come from the birth date: birth month, day and year
// values, life path, periods, challenges, pinnacles, the two bridges to the life path,
// rational thought and maturity; between the life path and the challenges it has the name
// numbers computed. A class-level calculator working on the person given to OnGetUserValues.
#pragma once

class User;

class LifePathModule
{
public:
    LifePathModule() = delete;

    // Everything below for u, in order (the name numbers included).
    static void OnGetUserValues(User &u);

    static void GenerateLifePath(double tot);
    static void GetChallenges();

    // The absolute difference.
    static double CompareNumbers(double a, double b);
    // 11 gives 2, 22 gives 4, any other n is returned unchanged.
    static double reduceMasters(double n);

private:
    static void GenerateBirthDateValues();
    static void GenerateBridges();
    static void GenerateRationalThought();
    static void GenerateMaturity();
    static void GeneratePinnacles();

    static inline User *s_person = nullptr;
};
