#!/usr/bin/env python3
"""Writes requests.tsv: every request for texts that the application can send, with the reply
fields it reads. The content test (tests/service/tst_service_content.cpp) posts each line to
the real service and checks the reply.

    python3 service/content/generate/catalogue.py [CONTENT_DIR]

The ranges below follow what the readings compute and send; they are kept apart from the text
generator on purpose, so that a gap in the texts shows up as a failing line.

Columns (tab-separated):
  script   the script under /admin/
  ui       the ui field
  auth     "-" or "person": the request names a person, so the test sends the email and
           password of a registered account and the id of one of its people
  fields   the other fields, "name=value" joined by "&" ("-" for none)
  select   which reply item the application reads:
             first      the first item          each      every item (at least one)
             count=N    exactly N items         at=N      the item at position N (from 0)
             top=N      the N-th item (from 0) among those whose boss is below 1
             rank=N     the N-th smallest by num (from 1), whose num must be N
             data       the text of data itself
             k=v&k=v    the first item whose children k equal v (compared as numbers)
  reads    the children that must hold text, comma-separated; "name>PREFIX" also fetches the
           picture at the service base address + PREFIX + the value ("data>PREFIX" for data)
"""

import os
import sys

LINES = []


def line(script, ui, fields=None, select="first", reads="desc", auth="-"):
    f = "&".join("%s=%s" % (k, v) for k, v in (fields or {}).items()) or "-"
    LINES.append((script, ui, auth, f, select, reads))


MASTERS = [11, 22, 33]
DIGITS = list(range(1, 10))
LIFE_PATHS = DIGITS + [11, 13, 14, 16, 19, 22, 33]
CORE = DIGITS + MASTERS                  # expression: a name always has letters
CORE_OR_ZERO = [0] + DIGITS + MASTERS    # heart's desire and personality: a part may lack vowels or consonants
PLANES = list(range(0, 10)) + MASTERS    # a plane without letters is 0
LETTERS = "abcdefghijklmnopqrstuvwxyz"


def site():
    for pos in (0, 1, 2, 3, 7, 8):
        line("pages_admin.php", "getpages", select="at=%d" % pos, reads="id,page,title,desc")
    chapters = (list(range(0, 42)) + list(range(49, 72)) + [72] + list(range(74, 91)))
    for pos in chapters:
        line("profile_builder.php", "getchapters", select="at=%d" % pos, reads="id,ref,boss,title,desc")
    for pos in (0, 1, 2, 11):
        line("profile_builder.php", "getchapters", select="top=%d" % pos, reads="title,desc")
    line("profile_builder.php", "getchapters", select="id=47", reads="desc")
    for cid in (43, 46, 47, 48, 49):
        line("profile_builder.php", "getsinglechapters", {"id": cid})
    line("app_admin.php", "get_blogs", select="each", reads="id,title,subtitle,date,desc,image>/blog_images/")
    line("app_admin.php", "getvendorupdates", select="aid=9", reads="aid,message,version,pc,mac")
    line("app_admin.php", "get_news_mage", select="aid=9", reads="id,aid,path>/news_images/,link,date")
    line("app_admin.php", "get_ad", select="data", reads="data>ads/")
    line("app_admin.php", "get_news", select="each", reads="id,date")
    line("profile_builder.php", "getref", select="each", reads="ref,title")


def readings():
    texts = {}  # (ref, num) -> set of children read

    def need(ref, nums, reads=("desc",)):
        for n in nums:
            texts.setdefault((ref, n), set()).update(reads)

    # Personality profile: thirty readings, then karmic lessons and hidden passions.
    need(5, LIFE_PATHS)
    need(6, range(1, 32))
    need(1, CORE)
    need(31, DIGITS)
    need(2, CORE_OR_ZERO)
    need(32, range(0, 10))
    need(3, CORE_OR_ZERO)
    need(14, DIGITS)
    need(12, range(0, 10))       # |life path digit (19 counts 10) - expression digit|
    need(4, range(0, 9))
    for ref in (27, 28, 29, 30):
        need(ref, PLANES)
    need(22, DIGITS)
    need(13, DIGITS)
    need(25, LETTERS)
    need(26, range(0, 10))
    need(8, range(0, 9))
    need(18, CORE)
    need(15, DIGITS + [11])
    need(16, DIGITS + [11, 22])
    need(17, CORE)
    need(7, range(0, 10))
    need(24, DIGITS)
    need(23, DIGITS)
    # Yearly forecast and personal-year texts.
    need(34, DIGITS + [11, 16, 19, 22])
    need(35, list(DIGITS) + [10])  # the engine's personal cycle can come out as 10
    for ref in (36, 37, 38):
        need(ref, LETTERS.upper())
    # Ancestral influences.
    for ref in (39, 40, 41, 44):
        need(ref, range(0, 10))
    need(42, range(0, 7))
    need(43, range(-1, 21))
    need(45, range(1, 5))
    # Inner reflection.
    for ref in (46, 47, 48, 49, 50, 52):
        need(ref, DIGITS)
    need(51, range(0, 9))
    # Talent profile: groups 1-11 have fewer than eight items, so at most eleven texts.
    for ref in range(53, 64):
        need(ref, (1, 2, 3), ("title", "desc"))
    # Relationship profile: each person's own numbers.
    need(66, LIFE_PATHS)
    need(67, DIGITS)
    need(68, CORE)
    need(69, CORE_OR_ZERO)
    need(70, CORE_OR_ZERO)

    for (ref, n) in sorted(texts, key=lambda k: (k[0], str(k[1]).zfill(3))):
        line("profile_builder.php", "getprofile", {"ref": ref, "num": n}, reads=",".join(sorted(texts[(ref, n)])))

    for e in CORE:
        for h in CORE_OR_ZERO:
            for p in CORE_OR_ZERO:
                line("profile_builder.php", "getcore", {"core1": e, "core2": h, "core3": p})

    # Lucky numbers: the first lifetime number is the life path's second stage or the life
    # path itself (1-14); the first yearly number lies in 1-10.
    for k in range(1, 15):
        line("profile_builder.php", "getallprofile", {"ref": 64}, select="rank=%d" % k, reads="num,desc")
    for k in range(1, 11):
        line("profile_builder.php", "getallprofile", {"ref": 65}, select="rank=%d" % k, reads="num,desc")

    # Daily forecast: month and personal day (the text does not depend on the day of the month).
    for month in range(1, 13):
        for num in DIGITS:
            line("app_admin.php", "forecast", {"month": month, "day": (month * 3 + num) % 28 + 1, "daily": 0, "num": num},
                 reads="title,desc", auth="person")
    for e in DIGITS:
        for y in DIGITS:
            line("app_admin.php", "dualities", {"essence": e, "year": y})
    for y in DIGITS:
        line("app_admin.php", "personalmonths", {"year": y}, select="count=12", reads="desc")
        for m in range(1, 13):
            line("app_admin.php", "singlemonths", {"year": y, "month": m}, reads="title,desc")
    # The relationship profile pairs numbers reduced to a digit (0 for a heart's desire or
    # personality of 0); the forecasts pair personal years or months.
    for a in range(0, 10):
        for b in range(0, 10):
            line("app_admin.php", "get_compatabilities", {"one": a, "two": b}, reads="title,desc,one,two")
    for a in DIGITS:
        for b in DIGITS:
            line("app_admin.php", "get_relationship_forecast", {"one": a, "two": b}, reads="title,desc,one,two")

    # Diamond spirit report: challenge cells are differences 0-8, the other cells sums or
    # letter values, karmic and master sums unreduced.
    for n in range(0, 9):
        line("app_admin.php", "get_challenges", select="phase=0&num=%d" % n, reads="id,title,desc")
    for phase in (1, 2, 3):
        for n in LIFE_PATHS:
            line("app_admin.php", "get_challenges", select="phase=%d&num=%d" % (phase, n), reads="id,title,desc")

    line("tt_admin.php", "get_all", select="each", reads="codex,title,rank,group")
    for g in range(1, 19):
        line("tt_admin.php", "get_all", select="group=%d" % g, reads="codex,title")

    for s in range(9, 82):
        line("ir_admin.php", "get", {"num": s})
        line("lo_admin.php", "get", {"num": s})
    for k in range(0, 100):
        line("aa_admin.php", "get", {"num": k})
        line("pa_admin.php", "get", {"num": k})
    for script in ("name_analyzer_admin_male.php", "name_analyzer_admin_female.php", "name_analyzer_admin.php"):
        for d in range(10):
            for v in range(10):
                for b in range(10):
                    line(script, "get", {"core1": d, "core2": v, "core3": b})


def main():
    folder = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    site()
    readings()
    path = os.path.join(folder, "requests.tsv")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("# script\tui\tauth\tfields\tselect\treads\n")
        for l in LINES:
            f.write("\t".join(str(x) for x in l) + "\n")
    print("%s: %d requests" % (path, len(LINES)))


if __name__ == "__main__":
    main()
