#!/usr/bin/env python3
"""Writes the content files of corvane-service from the phrases in this folder.

    python3 service/content/generate/generate.py [CONTENT_DIR]

CONTENT_DIR defaults to the folder above this script. The XML files and the pictures under
images/ are written afresh; the service reads only those, so they are committed too.
Python 3 standard library only.
"""

import os
import re
import sys
from xml.sax.saxutils import quoteattr

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import jpeg  # noqa: E402
from chapters import CHAPTERS  # noqa: E402
from combos import (CORE_RANGE, DIAMOND_VALUES, REL_REFS, compatibility_text, core_text,  # noqa: E402
                    daily_forecast, diamond_text, duality_text, lucky_lifetime, lucky_yearly,
                    name_advisor_text, relationship_forecast_text, relationship_reading_text,
                    single_month)
from readings import (ANCESTRAL_RANGES, ESSENCE_RANGE, PROFILE_RANGES, PROFILE_REFS,  # noqa: E402
                      TALENT_GROUPS, TRANSIT_KIND, address_text, ancestral_text, cornerstone_text,
                      essence_text, ir_master_text, ir_text, lost_object_text, personal_year_text,
                      phone_text, profile_text, shown, talent_text, transit_text)
from sitecontent import AD_IMAGE, BLOG, NEWS, PAGES, PICTURES, UPDATES  # noqa: E402
from talents import talent_items  # noqa: E402
from themes import MONTHS  # noqa: E402


# ---------------------------------------------------------------------------------------------
# XML writing: one item per row, every text in a character-data section.

def cdata(text):
    text = str(text)
    if "]]>" in text:
        raise ValueError("text holds ']]>': " + text[:60])
    return "<![CDATA[" + text + "]]>"


class Table:
    def __init__(self, script, ui, match=()):
        self.script, self.ui, self.match = script, ui, tuple(match)
        self.rows = []

    def add(self, keys, **item):
        keys = dict(keys)
        if set(keys) != set(self.match):
            raise ValueError("row keys %s do not fit match %s" % (sorted(keys), self.match))
        for name, value in item.items():
            if value is None or str(value).strip() == "":
                raise ValueError("empty %s in %s %s %s" % (name, self.script, self.ui, keys))
        self.rows.append((keys, item))

    def xml(self):
        out = ['  <table script=%s ui=%s match=%s>' % (
            quoteattr(self.script), quoteattr(self.ui), quoteattr(",".join(self.match)))]
        for keys, item in self.rows:
            attrs = "".join(" %s=%s" % (k, quoteattr(str(keys[k]))) for k in self.match)
            fields = "".join("<%s>%s</%s>" % (k, cdata(v), k) for k, v in item.items())
            out.append("    <row%s><item>%s</item></row>" % (attrs, fields))
        out.append("  </table>")
        return "\n".join(out)


def write_file(folder, name, tables, about):
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n')
        f.write("<!-- %s Written by generate/generate.py; edit the generator, not this file. -->\n" % about)
        f.write("<content>\n")
        for t in tables:
            f.write(t.xml())
            f.write("\n")
        f.write("</content>\n")
    return path


# ---------------------------------------------------------------------------------------------
# Tables.

REF_TITLES = {ref: v[0] for ref, v in PROFILE_REFS.items()}
REF_TITLES.update({25: "Cornerstone", 34: "Essence", 35: "Personal Year",
                   36: "Physical Transit", 37: "Mental Transit", 38: "Spiritual Transit",
                   39: "Sources of Strength, Survival and Stamina", 40: "Motivational Drive",
                   41: "Dealing with Difficulty", 42: "A Passion", 43: "Careers and Talents",
                   44: "Weakness, Challenge and Triumph", 45: "Ancestral Influence Rating",
                   46: "First Pick", 47: "Centre Pick", 48: "Most Picked", 49: "Last Pick",
                   50: "Never Picked", 51: "Difference", 52: "Sum"})
for g in range(1, 12):
    REF_TITLES[52 + g] = TALENT_GROUPS[g - 1]
REF_TITLES.update({ref: "Relationship " + v[0] for ref, v in REL_REFS.items()})
REF_TITLES.update({64: "Lifetime Lucky Numbers", 65: "Yearly Lucky Numbers"})

LETTERS_AZ = "abcdefghijklmnopqrstuvwxyz"


def profile_tables():
    t = Table("profile_builder.php", "getprofile", ("ref", "num"))
    for ref in sorted(PROFILE_REFS):
        for n in PROFILE_RANGES[ref]:
            t.add({"ref": ref, "num": n}, title="%s %s" % (REF_TITLES[ref], shown(n)), desc=profile_text(ref, n))
    for c in LETTERS_AZ:
        t.add({"ref": 25, "num": c}, title="Cornerstone %s" % c.upper(), desc=cornerstone_text(c))
    for n in ESSENCE_RANGE:
        t.add({"ref": 34, "num": n}, title="Essence %s" % shown(n), desc=essence_text(n))
    for n in range(1, 11):
        t.add({"ref": 35, "num": n}, title="Personal Year %d" % n, desc=personal_year_text(n))
    for ref in sorted(TRANSIT_KIND):
        for c in LETTERS_AZ.upper():
            t.add({"ref": ref, "num": c}, title="%s %s" % (REF_TITLES[ref], c), desc=transit_text(ref, c))
    for ref in sorted(ANCESTRAL_RANGES):
        for n in ANCESTRAL_RANGES[ref]:
            t.add({"ref": ref, "num": n}, title="%s %d" % (REF_TITLES[ref], n), desc=ancestral_text(ref, n))
    for ref in range(46, 53):
        for n in (range(0, 9) if ref == 51 else range(1, 10)):
            t.add({"ref": ref, "num": n}, title="%s %d" % (REF_TITLES[ref], n), desc=ir_text(ref, n))
    for g in range(1, 12):
        for level in (1, 2, 3):
            t.add({"ref": 52 + g, "num": level}, title=TALENT_GROUPS[g - 1], desc=talent_text(g, level))
    for ref in sorted(REL_REFS):
        for n in REL_REFS[ref][1]:
            t.add({"ref": ref, "num": n}, title="%s %s" % (REF_TITLES[ref], shown(n)), desc=relationship_reading_text(ref, n))

    core = Table("profile_builder.php", "getcore", ("core1", "core2", "core3"))
    inner = [0] + CORE_RANGE
    for e in CORE_RANGE:
        for h in inner:
            for p in inner:
                core.add({"core1": e, "core2": h, "core3": p}, title="Your Core Numbers", desc=core_text(e, h, p))

    sets = Table("profile_builder.php", "getallprofile", ("ref",))
    for n in range(1, 34):
        sets.add({"ref": 64}, num=n, desc=lucky_lifetime(n))
    for n in range(1, 23):
        sets.add({"ref": 65}, num=n, desc=lucky_yearly(n))

    refs = Table("profile_builder.php", "getref")
    for ref in sorted(REF_TITLES):
        refs.add({}, ref=ref, title=REF_TITLES[ref])
    return [t, core, sets, refs]


def chapter_tables():
    t = Table("profile_builder.php", "getchapters")
    for pos, (title, desc, parent) in enumerate(CHAPTERS):
        plain = re.sub(r"~\w+~('s)?", "", title).lower()
        code = "".join(ch if ch.isalnum() else "_" for ch in plain).strip("_")
        while "__" in code:
            code = code.replace("__", "_")
        t.add({}, id=pos + 1, ref=code, boss=0 if parent is None else parent + 1, title=title, desc=desc)
    return [t]


def page_tables():
    t = Table("pages_admin.php", "getpages")
    for pos, (page, title, desc) in enumerate(PAGES):
        t.add({}, id=pos + 1, page=page, title=title, desc=desc)
    return [t]


def site_tables():
    blogs = Table("app_admin.php", "get_blogs")
    for i, (title, subtitle, date, desc, image) in enumerate(BLOG, start=1):
        blogs.add({}, id=i, title=title, subtitle=subtitle, date=date, desc=desc, image=image)
    updates = Table("app_admin.php", "getvendorupdates")
    for aid, message, version, pc, mac in UPDATES:
        updates.add({}, aid=aid, message=message, version=version, pc=pc, mac=mac)
    news_images = Table("app_admin.php", "get_news_mage")
    news = Table("app_admin.php", "get_news")
    for nid, aid, path, link, date in NEWS:
        news_images.add({}, id=nid, aid=aid, path=path, link=link, date=date)
        news.add({}, id=nid, aid=aid, title="Corvane News %s" % date, date=date, link=link)
    ad = Table("app_admin.php", "get_ad")
    ad.add({}, image=AD_IMAGE)
    return [blogs, updates, news_images, news, ad]


def forecast_tables():
    daily = Table("app_admin.php", "forecast", ("month", "num"))
    for month in range(1, 13):
        for num in range(1, 10):
            title, desc = daily_forecast(month, num)
            daily.add({"month": month, "num": num}, title=title, desc=desc)
    dual = Table("app_admin.php", "dualities", ("essence", "year"))
    for e in range(1, 10):
        for y in range(1, 10):
            dual.add({"essence": e, "year": y}, title="Essence %d and Personal Year %d" % (e, y), desc=duality_text(e, y))
    months = Table("app_admin.php", "singlemonths", ("year", "month"))
    for y in range(1, 10):
        for m in range(1, 13):
            title, desc = single_month(y, m)
            months.add({"year": y, "month": m}, title=title, desc=desc)
    return [daily, dual, months]


def relationship_tables():
    compat = Table("app_admin.php", "get_compatabilities", ("one", "two"))
    cycles = Table("app_admin.php", "get_relationship_forecast", ("one", "two"))
    # The profile compares reduced numbers, 0 for a name part without vowels or consonants.
    for a in range(0, 10):
        for b in range(0, 10):
            compat.add({"one": a, "two": b}, title="Compatibility of %d and %d" % (a, b),
                       desc=compatibility_text(a, b), one=a, two=b)
    # The forecasts compare personal years or months, always 1-9.
    for a in range(1, 10):
        for b in range(1, 10):
            cycles.add({"one": a, "two": b}, title="Cycles %d and %d" % (a, b),
                       desc=relationship_forecast_text(a, b), one=a, two=b)
    return [compat, cycles]


def diamond_tables():
    t = Table("app_admin.php", "get_challenges")
    nid = 1
    for phase in range(4):
        for n in (range(0, 9) if phase == 0 else DIAMOND_VALUES):
            title, desc = diamond_text(phase, n)
            t.add({}, id=nid, num=n, phase=phase, title=title, desc=desc)
            nid += 1
    return [t]


def talent_tables():
    t = Table("tt_admin.php", "get_all")
    for codex, title, rank, group in talent_items():
        t.add({}, codex=codex, title=title, rank=rank, group=group)
    return [t]


def analyzer_tables():
    ir = Table("ir_admin.php", "get", ("num",))
    lo = Table("lo_admin.php", "get", ("num",))
    for s in range(9, 82):
        ir.add({"num": s}, title="Inner Reflection %d" % s, desc=ir_master_text(s))
        lo.add({"num": s}, title="Lost Object %d" % s, desc=lost_object_text(s))
    aa = Table("aa_admin.php", "get", ("num",))
    pa = Table("pa_admin.php", "get", ("num",))
    for k in range(100):
        aa.add({"num": k}, title="Address %d" % k, desc=address_text(k))
        pa.add({"num": k}, title="Phone %d" % k, desc=phone_text(k))
    tables = [ir, lo, aa, pa]
    for script, kind in (("name_analyzer_admin_male.php", "male"), ("name_analyzer_admin_female.php", "female"),
                         ("name_analyzer_admin.php", "business")):
        t = Table(script, "get", ("core1", "core2", "core3"))
        for d in range(10):
            for v in range(10):
                for b in range(10):
                    t.add({"core1": d, "core2": v, "core3": b}, title="Name %d %d %d" % (d, v, b),
                          desc=name_advisor_text(kind, d, v, b))
        tables.append(t)
    return tables


# ---------------------------------------------------------------------------------------------
# Pictures: small JPEG files drawn with the standard library (the application loads JPEG).

FONT = {  # 5 x 7 digits
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
}


def rgb(c):
    return ((c >> 16) & 255, (c >> 8) & 255, c & 255)


def picture(width, height, number, ink, paper):
    text = str(number)
    scale = max(2, height // 10)
    tw, th = (6 * len(text) - 1) * scale, 7 * scale
    x0, y0 = (width - tw) // 2, (height - th) // 2
    cx, cy, r2 = width / 2, height / 2, (height * 0.42) ** 2
    ink_b, paper_b, ring_b = rgb(ink), rgb(paper), rgb(((ink & 0xFEFEFE) >> 1) + ((paper & 0xFEFEFE) >> 1))

    def pixel(x, y):
        gx, gy = (x - x0) // scale if x >= x0 else -1, (y - y0) // scale if y >= y0 else -1
        if 0 <= gy < 7 and 0 <= gx < 6 * len(text):
            ch, col = divmod(gx, 6)
            if col < 5 and FONT[text[ch]][gy][col] == "1":
                return paper_b
        d = (x - cx) ** 2 + (y - cy) ** 2
        if d < r2:
            return ink_b
        if (x + y) % 24 < 3:
            return ring_b
        return paper_b

    return jpeg.encode(width, height, pixel, quality=85)


SIZES = {"blog_images": (480, 240), "news_images": (480, 120), "ads": (480, 80)}


def write_pictures(folder):
    written = []
    for sub, items in PICTURES.items():
        d = os.path.join(folder, "images", sub)
        os.makedirs(d, exist_ok=True)
        w, h = SIZES[sub]
        for name, number, ink, paper in items:
            path = os.path.join(d, name)
            with open(path, "wb") as f:
                f.write(picture(w, h, number, ink, paper))
            written.append(path)
    return written


def main():
    folder = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else os.path.dirname(HERE)
    files = [
        ("chapters.xml", chapter_tables(), "Chapter introductions, in the order the readings count them."),
        ("pages.xml", page_tables(), "Information pages."),
        ("site.xml", site_tables(), "Blog posts, update entries, news and the advert."),
        ("profile.xml", profile_tables(), "Reading texts by reference and number, core numbers and lucky-number sets."),
        ("forecast.xml", forecast_tables(), "Daily forecast, dualities and personal months."),
        ("relationship.xml", relationship_tables(), "Compatibility texts of the relationship readings."),
        ("diamond.xml", diamond_tables(), "Diamond spirit readings."),
        ("talents.xml", talent_tables(), "The talent list."),
        ("analyzers.xml", analyzer_tables(), "Inner reflection, lost object, address, phone and name advisor readings."),
    ]
    for name, tables, about in files:
        path = write_file(folder, name, tables, about)
        rows = sum(len(t.rows) for t in tables)
        print("%-18s %6d rows  %8d bytes" % (name, rows, os.path.getsize(path)))
    for path in write_pictures(folder):
        print("%-40s %6d bytes" % (os.path.relpath(path, folder), os.path.getsize(path)))


if __name__ == "__main__":
    main()
