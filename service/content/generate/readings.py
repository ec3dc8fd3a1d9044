"""Reading texts, composed from the per-number phrases of numbers.py.

Each function returns the texts of one kind of reading as plain strings with "\n" for a line
break. Placeholders are the application's: "~first~" (the person the text is about),
"~second~" (the partner), "~name~" (an analysed name), "~lastname~" (a surname) and the
pronoun codes of the relationship texts.
"""

from themes import NUMBERS, LETTERS, MONTHS, MONTH_NOTES, ORDINAL, letter_value, root, theme


def cap(s):
    return s[0].upper() + s[1:] if s else s


def shown(n):
    """A number as the readings print it: a kept number with its digit (11/2)."""
    if n in (11, 13, 14, 16, 19, 22, 33):
        return "%d/%d" % (n, root(n))
    return str(n)


# ---------------------------------------------------------------------------------------------
# Person readings of the personality profile and of the other personal reports ("getprofile").

# ref: (label, what the number describes, where it shows, extra phrase key or None)
PROFILE_REFS = {
    1: ("Expression", "the talents and abilities you were born to develop", "your work and the way you meet the world", "work"),
    2: ("Heart's Desire", "what your heart longs for when no one is watching", "your private wishes and deepest motivation", "love"),
    3: ("Personality", "the first impression you give before people know you well", "the doorway others walk through to reach you", None),
    4: ("Heart's Desire - Personality Bridge", "the distance between what you want inside and how you appear", "the link between your inner and outer self", None),
    5: ("Life Path", "the road you walk through this lifetime and the lessons it holds", "every chapter of your life", "work"),
    6: ("Birth Day", "a special gift that colours your life path", "your everyday strengths", None),
    7: ("Life Path - Birth Day Bridge", "the step that joins your life path to the gift of your birth day", "the way you use your natural talents on your path", None),
    8: ("Challenge", "a lesson you are asked to master during this period of life", "the obstacles that teach you most", None),
    12: ("Life Path - Expression Bridge", "the step that joins your life purpose to your natural abilities", "the way your talents serve your path", None),
    13: ("Rational Thought", "how you think things through and reach decisions", "your reasoning under pressure", None),
    14: ("Maturity", "the goal that ripens in the second half of life", "the person you are growing into", "work"),
    15: ("First Period Cycle", "the climate of your youth, from birth into your late twenties", "the years in which you find your feet", None),
    16: ("Second Period Cycle", "the productive middle years of your life", "the long season of work, family and building", "work"),
    17: ("Third Period Cycle", "the harvest years of your life", "the later years in which your wisdom ripens", None),
    18: ("Pinnacle", "the opportunities and lessons of one long stage of life", "the main theme of that stage", None),
    22: ("Balance", "how you keep your footing when life becomes difficult", "your response to stress and upset", None),
    23: ("Hidden Passion", "a talent you return to again and again", "the interests that never leave you", "work"),
    24: ("Karmic Lesson", "a quality missing from your name that life invites you to learn", "situations that repeat until the lesson is learned", None),
    26: ("Subconscious Self", "how you react instinctively in a crisis", "the moments when there is no time to think", None),
    27: ("Physical Plane", "how you use your body, senses and practical skills", "the practical, physical side of life", None),
    28: ("Mental Plane", "how your mind takes in, sorts and uses ideas", "study, reasoning and planning", None),
    29: ("Emotional Plane", "how you feel, express and share emotion", "your moods, your warmth and your imagination", "love"),
    30: ("Intuitive Plane", "how you receive insight beyond logic", "hunches, dreams and spiritual life", None),
    31: ("Minor Expression", "the abilities your current name adds to your birth name", "the way you present your talents today", "work"),
    32: ("Minor Heart's Desire", "the wishes your current name brings forward", "the desires you show in daily life", "love"),
}

PROFILE_RANGES = {
    1: list(range(1, 10)) + [11, 22, 33],
    2: list(range(0, 10)) + [11, 22, 33],
    3: list(range(0, 10)) + [11, 22, 33],
    4: list(range(0, 9)),
    5: list(range(1, 10)) + [11, 13, 14, 16, 19, 22, 33],
    6: list(range(1, 32)),
    7: list(range(0, 10)),
    8: list(range(0, 9)),
    12: list(range(0, 10)),
    13: list(range(1, 10)),
    14: list(range(1, 10)),
    15: list(range(1, 10)) + [11],
    16: list(range(1, 10)) + [11, 22],
    17: list(range(1, 10)) + [11, 22, 33],
    18: list(range(1, 10)) + [11, 22, 33],
    22: list(range(1, 10)),
    23: list(range(1, 10)),
    24: list(range(1, 10)),
    26: list(range(0, 10)),
    27: list(range(0, 10)) + [11, 22, 33],
    28: list(range(0, 10)) + [11, 22, 33],
    29: list(range(0, 10)) + [11, 22, 33],
    30: list(range(0, 10)) + [11, 22, 33],
    31: list(range(1, 10)),
    32: list(range(0, 10)),
}

# Differences (bridges, challenges) speak of a gap rather than a quality.
GAP_REFS = {4, 7, 8, 12}

GAP_WORDS = {
    0: "no gap at all: the two sides already speak the same language",
    1: "a small gap, bridged by trusting yourself and acting on your own initiative",
    2: "a gap bridged by patience, tact and the willingness to cooperate",
    3: "a gap bridged by expressing yourself openly and with good humour",
    4: "a gap bridged by order, steady effort and practical planning",
    5: "a gap bridged by flexibility and a readiness to try something new",
    6: "a gap bridged by accepting responsibility and caring for others",
    7: "a gap bridged by reflection, study and faith in your own insight",
    8: "a gap bridged by self-confidence and a healthy relationship with power and money",
    9: "a wide gap, bridged by compassion and by letting go of old expectations",
}

CHALLENGE_WORDS = {
    0: "the challenge of choice: every lesson is open to you, and you are asked to choose your own and see it through",
    1: "the challenge of standing up for yourself without steamrolling others",
    2: "the challenge of oversensitivity: learning not to take every remark to heart",
    3: "the challenge of expressing feelings openly instead of hiding behind a smile or silence",
    4: "the challenge of patience and order, of finishing what you begin",
    5: "the challenge of freedom: learning to change wisely rather than restlessly",
    6: "the challenge of responsibility without control, of caring without carrying everything",
    7: "the challenge of faith: trusting life and people instead of retreating into doubt",
    8: "the challenge of money and power, of using both without fear or greed",
}

PLANE_ZERO = {
    27: "With no letters on the physical plane, practical matters may feel like a foreign country at first; ~first~ learns them by doing rather than by instinct, and the effort builds real competence.",
    28: "With no letters on the mental plane, ~first~ tends to trust feeling and experience more than theory, and learns best from examples, stories and hands-on practice.",
    29: "With no letters on the emotional plane, ~first~ may keep feelings private and express care through deeds rather than words; learning to name emotions brings warmth closer.",
    30: "With no letters on the intuitive plane, ~first~ relies on evidence and experience; quiet moments of stillness can open a door to inner guidance.",
}


def profile_text(ref, n):
    label, what, where, extra = PROFILE_REFS[ref]
    if ref == 6:
        t = day_theme(n)
        lines = [
            "~first~, being born on day %d of the month gives you %s: %s." % (n, what, t["gifts"]),
            "The %d%s carries the energy of %s, and it shows most clearly in %s." % (
                n, suffix(n), t["word"], where),
            day_note(n),
            "When things go wrong, watch for %s; %s." % (t["shadow"], t["advice"]),
        ]
        return "\n".join(lines)
    if ref in GAP_REFS:
        words = CHALLENGE_WORDS[n] if ref == 8 else GAP_WORDS[n]
        t = theme(n) if n else NUMBERS[0]
        lines = [
            "Your %s of %d describes %s." % (label, n, what),
            "It is %s." % words,
            "Think of %s: the number %s brings %s to %s." % (t["image"], t["name"].lower(), t["keywords"][0], where),
            "~first~, %s." % t["advice"],
        ]
        return "\n".join(lines)
    if n == 0:
        if ref in PLANE_ZERO:
            return "%s\n%s" % ("A %s of 0 describes %s." % (label, what), PLANE_ZERO[ref])
        t = NUMBERS[0]
        return "\n".join([
            "A %s of 0 is rare. It shows %s as %s rather than a fixed quality." % (label, what, t["word"]),
            "It brings %s, and leaves %s open, to be explored rather than fixed in advance." % (t["gifts"], where),
            "Watch for %s. ~first~, %s." % (t["shadow"], t["advice"]),
        ])
    t = theme(n)
    opener = {
        24: "Your Karmic Lesson of %d points to %s.",
        23: "A Hidden Passion of %d reveals %s.",
    }.get(ref, "Your %s of %%s shows %%s." % label)
    if ref in (23, 24):
        first = opener % (n, what)
    else:
        first = opener % (shown(n), what)
    lines = [first]
    if ref == 24:
        lines.append("Its keynote is %s: in %s you are asked to develop %s." % (t["word"], where, t["gifts"]))
    else:
        lines.append("Its keynote is %s, and in %s it brings %s." % (t["word"], where, t["gifts"]))
    if ref == 24:
        lines.append("Because the %s energy is missing from the letters of your birth name, life keeps offering situations that call for %s; each one met makes the next easier." % (
            t["name"].lower(), ", ".join(t["keywords"][:2]) + " and " + t["keywords"][2]))
    else:
        lines.append("Picture %s: that is the spirit of this number." % t["image"])
    if n in (11, 22, 33):
        lines.append("As a master number it asks more of you than most; on harder days it rests on its digit %d, and that is no failure, only a pause." % root(n))
    elif n in (13, 14, 16, 19):
        lines.append("As a karmic number it carries a lesson from the past, summed up in the digit %d, which turns into strength once it is embraced." % root(n))
    if extra == "work":
        lines.append("It suits %s." % t["work"])
    elif extra == "love":
        lines.append("In love it seeks %s." % t["love"])
    lines.append("The shadow side is %s. ~first~, %s." % (t["shadow"], t["advice"]))
    return "\n".join(lines)


def suffix(n):
    if 10 <= n % 100 <= 20:
        return "th"
    return {1: "st", 2: "nd", 3: "rd"}.get(n % 10, "th")


def day_theme(n):
    """A birth day keeps 11 and 22, also when its first digit sum gives them (29 gives 11)."""
    if n in NUMBERS:
        return NUMBERS[n]
    first = sum(int(d) for d in str(n))
    return NUMBERS[first] if first in (11, 22) else NUMBERS[root(n)]


def day_note(n):
    if n < 10:
        return "A single-digit birth day gives its energy in a pure, concentrated form."
    digits = " and ".join(str(d) for d in str(n))
    r = root(n)
    if n in (11, 22):
        return "As a master birth day it joins the digits %s, and its higher vibration asks you to live up to a special sensitivity; its everyday form is %d." % (digits, r)
    if n == 29:
        return "The digits 2 and 9 add up to the master number 11 before they settle on 2, so your birth day carries the inspiration of 11 within the gentleness of 2."
    return "The digits %s blend into %d, so %s colours the %s you show every day." % (
        digits, r, NUMBERS[int(str(n)[0])]["keywords"][0], NUMBERS[r]["keywords"][1])


def cornerstone_text(c):
    quality, image = LETTERS[c]
    v = letter_value(c)
    t = NUMBERS[v]
    return "\n".join([
        "Your Cornerstone is the letter %s, the first letter of your first name." % c.upper(),
        "It shows how you approach new situations: with %s, like %s." % (quality, image),
        "Its number is %d, the number of %s, so you begin things with %s." % (v, t["word"], t["gifts"]),
        "~first~, when a beginning feels hard: %s." % t["advice"],
    ])


# ---------------------------------------------------------------------------------------------
# Yearly forecast: essence (34), personal year (35), transits (36-38).

ESSENCE_RANGE = list(range(1, 10)) + [11, 16, 19, 22]


def essence_text(n):
    t = theme(n)
    lines = [
        "An Essence of %s colours this year of your life with %s." % (shown(n), t["word"]),
        "The letters in transit blend into one mood: expect situations that call for %s." % ", ".join(t["keywords"]),
        "Picture %s; the year has that feeling underneath its events." % t["image"],
        "Its gift is %s, and its risk is %s." % (t["gifts"], t["shadow"]),
        "~first~, %s." % t["advice"],
    ]
    return "\n".join(lines)


PERSONAL_YEAR = {
    1: ("a year of new beginnings", "Start the projects you have been postponing; seeds planted now grow through the whole nine-year cycle."),
    2: ("a year of patience and partnership", "Growth happens beneath the surface; cooperate, listen and let relationships deepen."),
    3: ("a year of expression and enjoyment", "Say yes to invitations, creative work and good company; your words carry further than usual."),
    4: ("a year of work and foundations", "Put things in order, keep to a plan and build steadily; the effort pays off for years."),
    5: ("a year of change and freedom", "Expect movement, travel and surprises; stay flexible and let go of what holds you back."),
    6: ("a year of home and responsibility", "Family, love and duty take centre stage; care for others and let yourself be cared for."),
    7: ("a year of reflection and study", "Slow down, learn and look inward; answers come in quiet moments rather than through force."),
    8: ("a year of achievement and reward", "Ambition is well supported; handle money and authority wisely and results follow."),
    9: ("a year of completion and release", "Finish, forgive and clear space; what leaves now makes room for the new cycle ahead."),
    10: ("a year that turns a full cycle into a new one", "Ten is one with the experience of a whole cycle behind it: begin again, wiser, and lead by example."),
}


def personal_year_text(n):
    phrase, advice = PERSONAL_YEAR[n]
    t = theme(n)
    return "\n".join([
        "~first~, a Personal Year %d is %s." % (n, phrase),
        advice,
        "The energy of %s runs through the months: %s." % (t["word"], t["gifts"]),
        "Guard against %s; %s." % (t["shadow"], t["advice"]),
    ])


TRANSIT_KIND = {
    36: ("Physical Transit", "your body, your surroundings and the practical events of the year"),
    37: ("Mental Transit", "your thoughts, your studies and the way you plan"),
    38: ("Spiritual Transit", "your inner life, your ideals and your sense of meaning"),
}


def transit_text(ref, letter):
    kind, area = TRANSIT_KIND[ref]
    quality, image = LETTERS[letter.lower()]
    v = letter_value(letter)
    t = NUMBERS[v]
    years = v
    return "\n".join([
        "The letter %s in your %s brings %s to %s." % (letter, kind, quality, area),
        "A letter stays in transit for as many years as its value, so %s colours %d year%s of your life." % (
            letter, years, "" if years == 1 else "s"),
        "Think of %s. Its number %d adds %s." % (image, v, t["gifts"]),
        "~first~, %s." % t["advice"],
    ])


# ---------------------------------------------------------------------------------------------
# Ancestral influences (39-45), with "~lastname~" for the surname.

def ancestral_text(ref, n):
    if ref in (39, 40, 41, 44):
        what = {
            39: ("the sources of strength, survival and stamina that the %s line passes on", "endure hard times"),
            40: ("the motivation that drove the %s family forward", "strive and hope"),
            41: ("the way the %s family met difficulty", "face trouble"),
            44: ("the weakness that the %s family turned into triumph", "grow through challenge"),
        }[ref]
        if n == 0:
            return "\n".join([
                ("The surname ~lastname~ gives 0 here: %s leaves no fixed mark, " % (what[0] % "~lastname~")) +
                "so each generation has found its own way to %s." % what[1],
                "~first~, you are free to choose which family strengths you carry forward.",
            ])
        t = NUMBERS[n]
        if ref == 44:
            core = "The difference of %d between the family's drive and its way of coping names %s." % (n, CHALLENGE_WORDS.get(n, GAP_WORDS[n]))
        else:
            core = "The number %d speaks of %s: %s." % (n, t["word"], t["gifts"])
        return "\n".join([
            "This part of the reading looks at %s." % (what[0] % "~lastname~"),
            core,
            "Picture %s: your ancestors learned to %s in that spirit." % (t["image"], what[1]),
            "~first~, the inheritance asks you to watch for %s, and %s." % (t["shadow"], t["advice"]),
        ])
    if ref == 42:
        vowels = "aeiouy"
        if n == 0:
            return "The surname ~lastname~ holds no vowel, so its passion is not spoken aloud: the family's love of life showed in deeds, work and loyalty.\n~first~, let your own passion find a voice."
        v = vowels[n - 1]
        quality, image = LETTERS[v]
        return "\n".join([
            "The first vowel of ~lastname~ is %s, the key to the family's passion." % v.upper(),
            "It speaks of %s, like %s." % (quality, image),
            "Generations of the family were moved by this feeling, and it may still stir in you, ~first~, whenever %s." % (
                NUMBERS[letter_value(v)]["keywords"][0] + " is called for"),
        ])
    if ref == 43:
        consonants = "bcdfghjklmnpqrstvwxyz"
        if n < 0:
            return "The surname ~lastname~ offers no consonant to read, so its careers and talents are left open: the family worked at whatever life put before it.\n~first~, you may choose your own field freely."
        c = consonants[n]
        quality, image = LETTERS[c]
        t = NUMBERS[letter_value(c)]
        return "\n".join([
            "The first consonant of ~lastname~ is %s, which points to the family's careers and talents." % c.upper(),
            "It is the letter of %s, like %s." % (quality, image),
            "Members of the family have thrived in %s." % t["work"],
            "~first~, this talent is part of your inheritance too.",
        ])
    if ref == 45:
        band = {
            1: ("a strong ancestral influence", "The surname's numbers agree closely with your own: the family's gifts and struggles are yours to a great degree, and you can lean on them."),
            2: ("a marked ancestral influence", "Many of the family's numbers echo yours; you will recognise its strengths in yourself and feel its patterns at important moments."),
            3: ("a moderate ancestral influence", "Some of the family's numbers meet yours and others do not; you take from the line what suits you and leave the rest."),
            4: ("a light ancestral influence", "The surname's numbers differ from yours: you walk a path of your own and bring something new to the family story."),
        }[n]
        return "~first~, the rating %d shows %s from the ~lastname~ line.\n%s" % (n, band[0], band[1])
    raise KeyError(ref)


ANCESTRAL_RANGES = {
    39: list(range(0, 10)), 40: list(range(0, 10)), 41: list(range(0, 10)),
    42: list(range(0, 7)), 43: list(range(-1, 21)), 44: list(range(0, 10)), 45: [1, 2, 3, 4],
}


# ---------------------------------------------------------------------------------------------
# Inner reflection (46-52) and its closing text by sum (ir_admin.php).

IR_KIND = {
    46: "Your first pick shows the mood with which you came to this reading",
    47: "Your centre pick shows what stands at the heart of your present situation",
    48: "A number you picked more than any other is the energy that fills your thoughts right now",
    49: "Your last pick shows where the present is leading you",
    50: "A number you never picked is an energy you are overlooking at the moment",
    51: "This difference between your picks shows the tension you are working through",
    52: "This sum of your picks shows the resource you can draw on",
}


def ir_text(ref, n):
    t = NUMBERS[n] if n else NUMBERS[0]
    kind = IR_KIND[ref]
    if ref == 50:
        body = "The number %d, %s, is missing from your choices: perhaps %s has been pushed aside lately. Invite it back gently, and notice what changes when you do." % (
            n, t["word"], t["keywords"][0])
    elif ref == 51:
        if n == 0:
            body = "A difference of 0 means two of your key picks agree: there is no tension between them, and you can act with a clear mind."
        else:
            body = "A difference of %d names %s." % (n, CHALLENGE_WORDS[n])
    else:
        body = "The number %d brings %s: %s. Watch for %s." % (n, t["word"], t["gifts"], t["shadow"])
    close = "trust that agreement" if ref == 51 and n == 0 else (
        "let %s back into your days" % t["keywords"][1] if ref == 50 else t["advice"])
    return "%s.\n%s\n~first~, %s." % (kind, body, close)


def ir_master_text(total):
    r = root(total)
    t = NUMBERS[r]
    tens = total // 10
    weight = ["light", "light", "gentle", "balanced", "balanced", "full", "strong", "deep", "very deep"][min(tens, 8)]
    return "\n".join([
        "Your nine picks add up to %d, a %s total that reduces to %d." % (total, weight, r),
        "At this time your inner self is turning towards %s; %s is what it most wants to express." % (t["word"], t["keywords"][1]),
        "Picture %s and let it stay with you for the coming weeks." % t["image"],
        "~first~, %s. Return to this reading in a month to see how far you have come." % t["advice"],
    ])


# ---------------------------------------------------------------------------------------------
# Lost-object finder (lo_admin.php): the sum of nine picks, 9-81.

LO_PLACES = {
    1: "near an entrance: by the front door, in a coat pocket or in the bag you carried last",
    2: "somewhere it was set down beside something else of the same kind, perhaps paired with another object",
    3: "in a place where people gather and talk, such as the living room, a desk drawer with letters or near the telephone",
    4: "in a place of order: a cupboard, a shelf, a toolbox or a box that was recently tidied",
    5: "where you were in a hurry or on the move: the car, a travel bag, or a place you visited only briefly",
    6: "in the heart of the home: the kitchen, the bedroom, or among the things of someone you care for",
    7: "in a quiet, hidden place: under papers or cushions, behind books, or somewhere you go to be alone",
    8: "near valuables or paperwork: with bills, documents, a wallet or in a place of work",
    9: "in a place of endings: a bin, a pile of things to give away, or somewhere you cleared out lately",
}
LO_HEIGHTS = ["close to the floor", "below waist height", "at about waist height", "at eye level",
              "above eye level", "high up, on a top shelf", "at the very top of a cupboard or wardrobe",
              "somewhere raised and out of reach", "above everything else, in a loft or on top of furniture"]
LO_HINTS = ["Retrace your steps slowly from the last time you held it.",
            "Ask the people you live with; someone may have moved it with good intentions.",
            "Look inside something else: a bag, a book or a pocket.",
            "Search at the same time of day you last used it; routines reveal places.",
            "Check under and behind, not just on top.",
            "It may be in plain sight but disguised by clutter around it.",
            "Think of the last change to your routine; the object is tied to it.",
            "Look where you keep things of similar value or use.",
            "Give the search a rest and come back with fresh eyes tomorrow.",
            "Look again where you have already looked once, this time more slowly."]


def lost_object_text(total):
    r = root(total)
    return "\n".join([
        "The sum %d points to the number %d." % (total, r),
        "Look %s." % LO_PLACES[r],
        "The object is probably %s." % LO_HEIGHTS[min(total // 10, 8)],
        LO_HINTS[total % 10],
        "~first~, stay calm: a relaxed mind remembers more than a worried one.",
    ])


# ---------------------------------------------------------------------------------------------
# Phone numbers (pa_admin.php) and addresses (aa_admin.php): a two-digit key, first root
# (prefix or street name) and second root (line number or house number).

def phone_text(key):
    a, b = divmod(key, 10)
    ta = NUMBERS[a]
    tb = NUMBERS[b]
    c = root(a + b)
    tc = NUMBERS[c]
    first = ("The prefix carries %s: calls through this number reach people with %s." % (ta["word"], ta["keywords"][0])
             if a else "The prefix reduces to 0 and adds no colour of its own; the line number speaks alone.")
    second = ("The line number, which is yours alone, vibrates to %d, the number of %s; it draws %s." % (b, tb["word"], tb["keywords"][1])
              if b else "The line number reduces to 0, an open and neutral vibration that lets the prefix lead.")
    return "\n".join([
        first, second,
        "Together they resonate with %d (%s): this number suits %s." % (c, tc["word"], tc["work"]) if c else
        "Together they give no vibration at all, a blank line waiting for your own use.",
        "Its lesson is to avoid %s." % tc["shadow"] if c else "Fill it with good conversations.",
    ])


def address_text(key):
    a, b = divmod(key, 10)
    ta = NUMBERS[a]
    tb = NUMBERS[b]
    c = root(a + b)
    tc = NUMBERS[c]
    first = ("The street name vibrates to %d: the neighbourhood around you favours %s." % (a, ta["word"])
             if a else "The street name adds no number of its own, so the house number sets the tone.")
    second = ("The house number reduces to %d, a home of %s, like %s." % (b, tb["word"], tb["image"])
              if b else "The house number reduces to 0, a quiet, open vibration that takes on the colour of those who live there.")
    return "\n".join([
        first, second,
        ("Together they make a %d home, good for %s and %s, and for %s." % (c, tc["keywords"][0], tc["keywords"][1], tc["love"]))
        if c else "Together they leave the home a blank page for its people to write on.",
        ("Bring in warmth against %s." % tc["shadow"]) if c else "Make it yours with colour, light and company.",
    ])


# ---------------------------------------------------------------------------------------------
# Talent profile texts (refs 53-63): one per talent group 1-11 and level 1-3.

TALENT_GROUPS = [
    "Individualism and Initiative", "Your Artistic Side", "Your Inner Self", "Your Humanitarian Side",
    "Your Ability to Enjoy Life", "How You Work with Others", "Your Sensitive Side",
    "Your Generous Caring Side", "Your Romantic Side", "Your Ability to Perservere and Reach Goals",
    "Your Practical and Realistic Side", "Business and Management", "Medicine and Education",
    "The Legal Field and Politics", "Arts and Design", "Sales, Advertising, and Public Relations",
    "Science, Engineering, and Construction", "Agriculture and Gardening",
]

TALENT_TOPIC = [
    "taking the lead and acting on your own ideas",
    "colour, form, music and every kind of creative expression",
    "reflection, self-knowledge and inner strength",
    "service to others and concern for the wider world",
    "pleasure, play and the ability to savour good moments",
    "teamwork, cooperation and shared goals",
    "empathy, perception and emotional awareness",
    "care, generosity and looking after others",
    "romance, devotion and the art of loving",
    "persistence, endurance and reaching long-term goals",
    "common sense, planning and realistic judgement",
]


def talent_text(group, level):
    topic = TALENT_TOPIC[group - 1]
    if level == 1:
        return ("~first~, %s is a quieter part of your make-up. It is not missing, but it does not drive you; "
                "you may lean on others here, or develop it step by step when life asks for it.\n"
                "Choosing small, regular chances to practise turns this into a dependable skill." % topic)
    if level == 2:
        return ("~first~, you have a balanced measure of %s. It is there when you need it and grows stronger with use.\n"
                "You can rely on it in most situations, and with attention it can become one of your real strengths." % topic)
    return ("~first~, %s is one of your strongest gifts. It shows early and often, and others notice it in you.\n"
            "Give it room in your work and your private life; it is a source of joy and of success, as long as you let other talents grow beside it." % cap(topic))
