#!/usr/bin/env python3
"""Writes assets/xml/diamond.xml, the diamond table: one record per age 0-120.

Each record names four cells of the diamond in each of two lists, `first` and `second`,
in the order challenge, cause, rec, outcome. Every record is one pattern T(L, i, c):

  S(L, i)  the sum-half cell at level L (0 = letter values, board row 11 + L), i-th from
           the left: code  str(i) + letter(i + L + 1)          (letter(1) = "a")
  D(L, i)  the difference cell at level L >= 1 (row 9 - L), i-th from the left:
           code  str(i + L + 1) + letter(i)
  T(L, i, c) = challenge D(L - 2c, i + c)  (D(L, i) when L - 2c < 1),
               cause S(c, i), rec S(c, i + L - c), outcome S(L, i)

Given records (the table as it was handed to us):
  first  0-6 T(1,1,0), 7 T(2,1,0), 8 T(3,1,0), 9 T(3,1,1), 10 T(1,2,0), 11 T(4,1,0),
         12 T(4,1,1), 13 T(2,2,0), 14 T(5,1,0)
  second 0-8 T(1,1,0), 9-13 T(2,1,1), and the challenge of 14 (4b)
Authored records (ours, continuing the same pattern):
  first  for L = 5..8 the ages 3L-1, 3L, 3L+1 take T(L,1,0), T(L,1,1), T(L-2,2,0)
         (ages 14-25); an age a >= 26 repeats age 7 + (a - 7) mod 19
  second from 14: k = floor((a - 9) / 5) mod 14; even k T(2, k/2 + 1, 1),
         odd k T(1, (k + 3)/2, 0)   (14-18 read 4b, 2c, 3d, 2d)

Run:  python3 scripts/diamond_table.py  (rewrites the file; commit both together).
"""
import os
import sys

LAST_AGE = 120


def letter(n):
    return "abcdefghij"[n - 1]


def S(L, i):
    assert 0 <= L <= 8 and 1 <= i <= 9 - L, (L, i)
    return f"{i}{letter(i + L + 1)}"


def D(L, i):
    assert 1 <= L <= 8 and 1 <= i <= 9 - L, (L, i)
    return f"{i + L + 1}{letter(i)}"


def T(L, i, c):
    lc = L - 2 * c
    challenge = D(L, i) if lc < 1 else D(lc, i + c)
    return [challenge, S(c, i), S(c, i + L - c), S(L, i)]


GIVEN_FIRST = {7: (2, 1, 0), 8: (3, 1, 0), 9: (3, 1, 1), 10: (1, 2, 0), 11: (4, 1, 0),
               12: (4, 1, 1), 13: (2, 2, 0), 14: (5, 1, 0)}


def first(age):
    if age <= 6:
        return T(1, 1, 0)
    if age in GIVEN_FIRST:
        return T(*GIVEN_FIRST[age])
    if age >= 26:
        return first(7 + (age - 7) % 19)
    for L in range(5, 9):
        if age == 3 * L - 1:
            return T(L, 1, 0)
        if age == 3 * L:
            return T(L, 1, 1)
        if age == 3 * L + 1:
            return T(L - 2, 2, 0)
    raise AssertionError(age)


def second(age):
    if age <= 8:
        return T(1, 1, 0)
    if age <= 13:
        return T(2, 1, 1)
    k = ((age - 9) // 5) % 14
    if k % 2 == 0:
        return T(2, k // 2 + 1, 1)
    return T(1, (k + 3) // 2, 0)


def given(age):
    """Which lists of the record for `age` were given rather than authored."""
    f = age <= 14
    s = age <= 13
    return f, s


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = os.path.join(root, "assets", "xml", "diamond.xml")
    names = ("challenge", "cause", "rec", "outcome")
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             "<!-- The diamond table: for every age (the item at position n is age n) the four",
             "     cells of each diamond, first and second, in the order challenge, cause, rec,",
             "     outcome. Written by scripts/diamond_table.py; edit the script, not this file.",
             "     Given records: first 0-14, second 0-13 (and the challenge 4b of 14).",
             "     Authored records, continuing the same pattern: first from 15 (ages 15-25 by",
             "     level, from 26 on repeating ages 7-25), second from 14. -->",
             "<data>"]
    for age in range(LAST_AGE + 1):
        f, s = given(age)
        note = "given" if f and s else ("first given, second authored" if f else "authored")
        lines.append(f"  <item><!-- {age}: {note} -->")
        lines.append(f"    <age>{age}</age>")
        for tag, codes in (("first", first(age)), ("second", second(age))):
            inner = "".join(f"<{n}>{c}</{n}>" for n, c in zip(names, codes))
            lines.append(f"    <{tag}>{inner}</{tag}>")
        lines.append("  </item>")
    lines.append("</data>")
    with open(out, "w", encoding="utf-8", newline="\n") as fh:
        fh.write("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
