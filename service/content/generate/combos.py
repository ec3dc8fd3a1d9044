"""Texts keyed by two or three numbers: core numbers, name analyzers, compatibility,
relationship cycles, dualities, personal months, the daily forecast, the diamond readings and
the lucky-number sets."""

from themes import NUMBERS, MONTHS, MONTH_NOTES, letter_value, root, theme
from readings import CHALLENGE_WORDS, cap, shown

CORE_RANGE = list(range(1, 10)) + [11, 22, 33]


def harmony(a, b):
    """How two numbers get on, by the classic families 1-5-7, 2-4-8 and 3-6-9."""
    ra, rb = root(a), root(b)
    if ra == rb:
        return "same"
    if 0 in (ra, rb):
        return "open"
    fam = [{1, 5, 7}, {2, 4, 8}, {3, 6, 9}]
    for f in fam:
        if ra in f and rb in f:
            return "natural"
    compatible = {(1, 3), (1, 9), (2, 6), (2, 9), (3, 5), (4, 6), (5, 9), (6, 8), (7, 4), (8, 1)}
    if (ra, rb) in compatible or (rb, ra) in compatible:
        return "compatible"
    return "challenging"


# ---------------------------------------------------------------------------------------------
# Core numbers of the personality profile ("getcore": expression, heart's desire, personality).

def core_text(e, h, p):
    te, th, tp = theme(e), theme(h), theme(p)
    lines = [
        "~first~, your three core numbers are an Expression of %s, a Heart's Desire of %s and a Personality of %s." % (
            shown(e), shown(h), shown(p)),
        "Your Expression gives you %s; it is the number of %s and shapes what you can do best." % (te["gifts"], te["word"]),
        "Your Heart's Desire longs for %s; in love it seeks %s." % (th["word"], th["love"]),
        "Your Personality shows the world %s, so people first meet in you %s." % (tp["keywords"][0], tp["gifts"]),
    ]
    rel = harmony(h, p)
    if rel == "same":
        lines.append("Because what you want inside and how you appear share the same root, people read you easily and trust what they see.")
    elif rel in ("natural", "compatible", "open"):
        lines.append("Your inner wishes and your outer manner work well together, so you can be yourself without much effort.")
    else:
        lines.append("Your inner wishes and your outer manner pull in different directions, and part of your growth is letting others see the heart behind the first impression.")
    if harmony(e, h) in ("same", "natural"):
        lines.append("Your talents serve your heart directly: doing what you are good at also makes you happy.")
    else:
        lines.append("Your talents and your heart ask for different things; give each of them its own place, and the tension becomes a source of richness.")
    return "\n".join(lines)


# ---------------------------------------------------------------------------------------------
# Name advisors: dominant impression (core1), vowel vibration (core2), base vibration (core3),
# each 0-9; "~name~" is the analysed name.

VARIANT = {
    "male": ("him", "his", "a boy or man"),
    "female": ("her", "her", "a girl or woman"),
}


def name_advisor_text(kind, d, v, b):
    td, tv, tb = NUMBERS[d], NUMBERS[v], NUMBERS[b]
    if kind == "business":
        lines = [
            ("The name ~name~ makes a first impression of %s: customers hearing it expect %s." % (td["word"], td["keywords"][0])
             if d else "The name ~name~ gives no clear first impression; it relies on the company behind it to fill it with meaning."),
            ("Its vowel vibration of %d gives the business a heart of %s, which shapes the loyalty it inspires." % (v, tv["word"])
             if v else "It has no vowels to give it a heart, so warmth must come from the service rather than the sound."),
            ("Its base vibration of %d is the foundation it builds on: %s." % (b, tb["gifts"])
             if b else "It has no consonants to give it structure, so the business must build its foundation through its practices."),
        ]
        if d:
            lines.append("A name like this suits %s. Take care that it does not suggest %s." % (td["work"], td["shadow"]))
        return "\n".join(lines)
    obj, pos, who = VARIANT[kind]
    lines = [
        ("For %s, the name ~name~ creates a dominant impression of %s; people who hear it picture %s." % (who, td["word"], td["image"])
         if d else "For %s, the name ~name~ leaves no dominant impression; its bearer will define it entirely by who %s is." % (who, "he" if kind == "male" else "she")),
        ("Its vowel vibration of %d speaks of the inner wishes it nourishes: %s." % (v, tv["love"])
         if v else "Without vowels the name keeps its bearer's inner life private; %s feelings will be shown in deeds." % pos),
        ("Its base vibration of %d gives %s a foundation of %s." % (b, obj, tb["keywords"][0])
         if b else "Without consonants the name is all feeling and little structure; give %s other sources of steadiness." % obj),
    ]
    if d:
        lines.append("The name encourages %s, and asks its bearer to learn to avoid %s." % (td["gifts"], td["shadow"]))
    return "\n".join(lines)


# ---------------------------------------------------------------------------------------------
# Relationship profile: compatibility of two reduced numbers ("get_compatabilities") and each
# person's own readings (refs 66-70, about the person named "~first~").

PAIR_NOTE = {
    "same": "Sharing the number %d, you understand each other almost without words, though you may also share the same blind spots.",
    "natural": "Your numbers belong to the same natural family, so your rhythms agree and cooperation comes easily.",
    "compatible": "Your numbers complement each other: each of you brings what the other lacks.",
    "challenging": "Your numbers differ strongly; there is friction here, and with it great potential for growth if you respect your differences.",
    "open": "A 0 leaves this side of the relationship open: the other number sets its tone, and together you are free to shape it as you wish.",
}


def compatibility_text(a, b):
    ta, tb = NUMBERS[a], NUMBERS[b]
    rel = harmony(a, b)
    note = PAIR_NOTE[rel] % a if rel == "same" else PAIR_NOTE[rel]
    if a == b:
        return "\n".join([
            "~first~ and ~second~ both bring a %d to this relationship: %s." % (a, ta["word"]),
            "Each of you offers %s, and each of you needs %s." % (ta["gifts"], ta["love"]),
            note,
            "Under pressure you may both slip at the same moment into %s; when ~first~ notices it in ~Fhim/Fher~self first, ~Fhe/Fshe~ can help ~second~ out of it too." % ta["shadow"],
            "The best of this pairing comes when you share your %s and give each other room for %s." % (ta["keywords"][0], ta["keywords"][2]),
        ])
    return "\n".join([
        "~first~ brings a %d to this relationship: %s. ~FHe/FShe~ needs %s." % (a, ta["word"], ta["love"]),
        "~second~ brings a %d: %s. ~SHe/SShe~ offers %s." % (b, tb["word"], tb["gifts"]),
        note,
        "When ~first~ feels misunderstood, ~Fhe/Fshe~ may show %s; when ~second~ is under pressure, ~She/Sshe~ may fall into %s." % (
            ta["shadow"], tb["shadow"]),
        "The best of this pairing comes when ~first~ shares ~Fhis/Fher~ %s and ~second~ shares ~Shis/Sher~ %s." % (
            ta["keywords"][0], tb["keywords"][0]),
    ])


REL_REFS = {
    66: ("Life Path", list(range(1, 10)) + [11, 13, 14, 16, 19, 22, 33], "the path ~first~ walks in life"),
    67: ("Birth Day Number", list(range(1, 10)), "the sun number of ~first~'s birthday, the warmth ~first~ shows in everyday life"),
    68: ("Expression", list(range(1, 10)) + [11, 22, 33], "the talents ~first~ brings into a relationship"),
    69: ("Heart's Desire", list(range(0, 10)) + [11, 22, 33], "what ~first~ longs for in love"),
    70: ("Personality", list(range(0, 10)) + [11, 22, 33], "the way ~first~ comes across to a partner"),
}


def relationship_reading_text(ref, n):
    label, _, what = REL_REFS[ref]
    if n == 0:
        t = NUMBERS[0]
        return "A %s of 0 describes %s as %s: ~first~ leaves room for the partner to discover it.\nThis openness is %s." % (
            label, what, t["word"], t["gifts"])
    t = theme(n)
    return "\n".join([
        "The %s %s describes %s." % (label, shown(n), what),
        "In a partnership ~first~ offers %s, and looks for %s." % (t["gifts"], t["love"]),
        "Under stress ~first~ may show %s." % t["shadow"],
        "A partner helps most by understanding how much %s matters to ~first~." % t["keywords"][0],
    ])


# ---------------------------------------------------------------------------------------------
# Relationship forecasts: two personal cycles, years or months ("get_relationship_forecast").

CYCLE = {
    1: "a cycle of fresh starts and independence",
    2: "a cycle of closeness, patience and sensitivity",
    3: "a cycle of fun, talk and creative energy",
    4: "a cycle of hard work and practical concerns",
    5: "a cycle of change, travel and restlessness",
    6: "a cycle of home, love and responsibility",
    7: "a cycle of reflection and inner questions",
    8: "a cycle of ambition, money and achievement",
    9: "a cycle of endings, forgiveness and release",
}


def relationship_forecast_text(a, b):
    rel = harmony(a, b)
    together = {
        "same": "You move through the same kind of cycle at the same time, which makes it easy to agree on what matters now.",
        "natural": "Your cycles keep a similar rhythm, so plans made together now have a good chance of working.",
        "compatible": "Your cycles complement each other: what one of you needs, the other is ready to give.",
        "challenging": "Your cycles pull in different directions, so be generous about each other's priorities during this time.",
    }[rel]
    return "\n".join([
        "~first~ is in %s, and ~Fhis/Fher~ attention turns to %s." % (CYCLE[a], NUMBERS[a]["keywords"][0]),
        "~second~ is in %s; ~She/Sshe~ is drawn towards %s." % (CYCLE[b], NUMBERS[b]["keywords"][2]),
        together,
        "~first~ can support ~second~ by honouring ~Shis/Sher~ need for %s, and ~second~ can help ~first~ by respecting ~Fhis/Fher~ wish for %s." % (
            NUMBERS[b]["keywords"][1], NUMBERS[a]["keywords"][1]),
    ])


# ---------------------------------------------------------------------------------------------
# Yearly forecast: dualities of an essence (1-9) and a personal year (1-9).

def duality_text(e, y):
    te, ty = NUMBERS[e], NUMBERS[y]
    rel = harmony(e, y)
    mix = {
        "same": "Both point the same way, so this period is concentrated and strong: %s runs through everything." % te["word"],
        "natural": "They work in harmony, and the year's events support your inner mood.",
        "compatible": "They complement each other, so outer events help you develop what is growing inside.",
        "challenging": "They pull in different directions: outer demands and inner needs must be balanced with care.",
    }[rel]
    return "\n".join([
        "Your Essence of %d brings an inner climate of %s, while your Personal Year %d brings outer events of %s." % (
            e, te["word"], y, ty["word"]),
        mix,
        "Make room for %s, and guard against %s." % (te["keywords"][0], ty["shadow"]),
        "~first~, %s." % te["advice"],
    ])


# ---------------------------------------------------------------------------------------------
# Personal months: personal year 1-9 and calendar month 1-12 ("singlemonths"; the service
# assembles "personalmonths" from these).

PERSONAL_MONTH = {
    1: ("New Beginnings", "Begin something of your own and act on good ideas at once."),
    2: ("Patience and Partnership", "Cooperate, listen and let things ripen at their own pace."),
    3: ("Joy and Expression", "Share your ideas, enjoy company and make time for creativity."),
    4: ("Work and Order", "Get organised, finish tasks and build steadily."),
    5: ("Change and Freedom", "Welcome the unexpected, travel if you can and stay flexible."),
    6: ("Home and Love", "Give time to family, friends and the beauty of your surroundings."),
    7: ("Reflection", "Slow down, study, rest and listen to your intuition."),
    8: ("Achievement", "Push ambitious plans forward and handle money with care."),
    9: ("Completion", "Finish what is done, clear out and forgive."),
}


def personal_month(year, month):
    return root(year + month)


def single_month(year, month):
    pm = personal_month(year, month)
    name, advice = PERSONAL_MONTH[pm]
    title = "Personal Month %d in %s: %s" % (pm, MONTHS[month - 1], name)
    desc = "\n".join([
        "In a Personal Year %d, %s is a Personal Month %d, a month of %s." % (year, MONTHS[month - 1], pm, NUMBERS[pm]["word"]),
        advice,
        "%s, and within your year of %s this month adds %s." % (MONTH_NOTES[month], NUMBERS[year]["word"], NUMBERS[pm]["keywords"][0]),
        "~first~, %s." % NUMBERS[pm]["advice"],
    ])
    return title, desc


# ---------------------------------------------------------------------------------------------
# Daily forecast: calendar month 1-12 and personal day 1-9 ("forecast").

DAY_TITLE = {
    1: "A Day to Begin", 2: "A Day for Gentleness", 3: "A Day to Shine", 4: "A Day to Build",
    5: "A Day of Surprises", 6: "A Day for Loved Ones", 7: "A Day for Reflection",
    8: "A Day of Achievement", 9: "A Day to Let Go",
}

DAY_ADVICE = {
    1: "Take the first step on something new; your initiative is well supported today.",
    2: "Listen more than you speak and let cooperation do the work.",
    3: "Say what you feel, make someone laugh and enjoy a creative moment.",
    4: "Tidy up, plan and complete one solid task.",
    5: "Expect a change of plan and treat it as an adventure.",
    6: "Look after someone close to you, and let them look after you.",
    7: "Find a quiet hour to think, read or simply rest.",
    8: "Deal with money, business or a decision you have postponed.",
    9: "Finish something, forgive someone and clear space for what comes next.",
}


def daily_forecast(month, day_num):
    t = NUMBERS[day_num]
    title = DAY_TITLE[day_num]
    desc = "\n".join([
        "~first~, today is a Personal Day %d, a day of %s." % (day_num, t["word"]),
        DAY_ADVICE[day_num],
        "%s, and today that adds a touch of %s." % (MONTH_NOTES[month], t["keywords"][2]),
        "Watch for %s; %s." % (t["shadow"], t["advice"]),
    ])
    return title, desc


# ---------------------------------------------------------------------------------------------
# Diamond spirit report ("get_challenges"): phase 0 challenge (0-8), 1 cause, 2 rec(ommendation)
# and 3 outcome (1-9, 11, 13, 14, 16, 19, 22, 33).

DIAMOND_VALUES = list(range(1, 10)) + [11, 13, 14, 16, 19, 22, 33]


def diamond_text(phase, n):
    if phase == 0:
        title = "Your Challenge of %d" % n
        desc = "At this age ~first~ meets %s.\nFacing it openly turns it into a strength for the years ahead." % CHALLENGE_WORDS[n]
        return title, desc
    t = theme(n)
    if phase == 1:
        title = "The Cause: %s" % cap(t["word"])
        desc = "\n".join([
            "The situations of this age grow out of %s (%s)." % (t["word"], shown(n)),
            "Much of what happens now is driven by %s, and by a need to understand %s." % (t["keywords"][0], t["keywords"][1]),
            "~first~, notice where %s has shaped your choices." % t["shadow"],
        ])
    elif phase == 2:
        title = "The Recommendation: %s" % cap(t["keywords"][1])
        desc = "\n".join([
            "The way forward is through %s (%s)." % (t["keywords"][1], shown(n)),
            "~first~, %s." % t["advice"],
            "Picture %s and let that image guide your decisions at this age." % t["image"],
        ])
    else:
        title = "The Outcome: %s" % cap(t["keywords"][2])
        desc = "\n".join([
            "When the challenge is met, this age ripens into %s (%s)." % (t["word"], shown(n)),
            "~first~ can expect %s to grow and to be recognised by others." % t["gifts"],
            "It is a good season for %s." % t["work"],
        ])
    return title, desc


# ---------------------------------------------------------------------------------------------
# Lucky numbers: the lifetime set (64) and the yearly set (65), one text per number from 1.

def lucky_lifetime(n):
    t = theme(n)
    return ("%d is one of your lifetime lucky numbers. It carries %s and tends to appear at turning points: dates, addresses and "
            "numbers connected with %s. When you meet it, take it as a reminder: %s." % (n, t["word"], t["keywords"][0], t["advice"]))


def lucky_yearly(n):
    t = theme(n)
    return ("%d is lucky for you this year. It favours %s, so choose it for days, appointments and choices that matter to you in the "
            "coming months. Its energy supports %s. Let it remind you: %s." % (n, t["keywords"][1], t["gifts"], t["advice"]))
