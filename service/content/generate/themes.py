"""Per-number phrases from which the reading texts are composed.

Every number a reading can meet has one entry: the digits 0-9, the master numbers 11, 22, 33
and the karmic numbers 13, 14, 16, 19. Each entry holds short phrases that the reference
templates in readings.py put together; the phrases are written so that they read well after
"~first~" (the person's name) or after "you".
"""

NUMBERS = {
    0: dict(
        name="Zero", word="open potential", image="an empty cup waiting to be filled",
        gifts="a freedom from fixed patterns and a willingness to let life write on a clean page",
        shadow="drift, a sense of having nothing solid to push against",
        advice="choose one small commitment and let it give your days a shape",
        work="roles that start fresh and let the task be defined anew",
        love="steadiness that never asks for a door to be closed",
        keywords=("openness", "potential", "beginnings"),
    ),
    1: dict(
        name="One", word="independence and initiative", image="a seed breaking through the soil",
        gifts="courage, originality and the drive to go first where others hesitate",
        shadow="impatience and the habit of carrying everything alone",
        advice="lead with confidence, and let others help you finish what you start",
        work="leadership, invention and any work that needs someone to set the direction",
        love="a partner who admires the spark and still holds their own ground",
        keywords=("courage", "leadership", "originality"),
    ),
    2: dict(
        name="Two", word="cooperation and sensitivity", image="two hands joined over a bridge",
        gifts="tact, patience and a rare talent for sensing what others need",
        shadow="self-doubt and the tendency to put one's own wishes last",
        advice="trust your quiet perception and speak your needs as kindly as you hear others",
        work="mediation, counselling, partnership and every kind of careful detail work",
        love="a gentle bond built on listening, loyalty and small daily kindnesses",
        keywords=("harmony", "diplomacy", "intuition"),
    ),
    3: dict(
        name="Three", word="expression and joy", image="a bright voice carrying across a room",
        gifts="imagination, humour and a natural gift for words, colour and celebration",
        shadow="scattered energy and moods that rise and fall quickly",
        advice="give your creativity a form and a finish line, and your joy will multiply",
        work="writing, performing, design, teaching and anything built on communication",
        love="laughter, play and a partner who enjoys a good story",
        keywords=("creativity", "communication", "optimism"),
    ),
    4: dict(
        name="Four", word="order and steady work", image="a house raised stone by stone",
        gifts="discipline, reliability and the patience to build things that last",
        shadow="rigidity and worry when plans do not go to schedule",
        advice="keep your foundations strong but leave a window open for the unexpected",
        work="building, planning, finance, craft and any task that rewards thoroughness",
        love="a loyal, dependable partnership where trust is earned and kept",
        keywords=("stability", "diligence", "practicality"),
    ),
    5: dict(
        name="Five", word="freedom and change", image="an open road under a wide sky",
        gifts="curiosity, adaptability and a talent for turning change into adventure",
        shadow="restlessness and a quick temptation to leave before the lesson is learned",
        advice="seek variety with purpose, and let freedom include the freedom to stay",
        work="travel, sales, media, languages and work that never looks the same twice",
        love="a lively partner who shares an appetite for new experiences",
        keywords=("adventure", "versatility", "progress"),
    ),
    6: dict(
        name="Six", word="love and responsibility", image="a warm kitchen where everyone is welcome",
        gifts="compassion, a sense of beauty and the instinct to nurture and protect",
        shadow="over-responsibility and the urge to fix what belongs to others",
        advice="care for others generously, and count yourself among the ones you care for",
        work="healing, teaching, design, hospitality and service to family or community",
        love="devotion, a shared home and a partner who values harmony",
        keywords=("nurturing", "harmony", "duty"),
    ),
    7: dict(
        name="Seven", word="wisdom and inner search", image="a lantern lit in a quiet study",
        gifts="depth of thought, intuition and a hunger for the truth beneath appearances",
        shadow="aloofness and a habit of withdrawing when feelings run high",
        advice="honour your need for solitude, then share what you discover",
        work="research, analysis, science, spiritual study and any field that rewards expertise",
        love="a partner who respects silences and meets in deep conversation",
        keywords=("insight", "analysis", "spirituality"),
    ),
    8: dict(
        name="Eight", word="power and achievement", image="a mountain path climbed with purpose",
        gifts="ambition, good judgement and the strength to turn vision into results",
        shadow="overwork and measuring worth only by achievement",
        advice="use your authority with generosity, and success will come back to you",
        work="management, business, law, finance and every role that carries responsibility",
        love="a strong partnership of equals who build a secure life together",
        keywords=("ambition", "authority", "abundance"),
    ),
    9: dict(
        name="Nine", word="compassion and completion", image="a harvest shared with the whole village",
        gifts="generosity, wide understanding and a heart that reaches beyond the personal",
        shadow="holding on to the past and giving until nothing is left",
        advice="let go gracefully of what is finished, and give from fullness rather than duty",
        work="the arts, humanitarian work, medicine, teaching and causes larger than yourself",
        love="a broad-hearted love that forgives easily and inspires both partners",
        keywords=("compassion", "idealism", "release"),
    ),
    11: dict(
        name="Master Number Eleven", word="inspiration and illumination",
        image="a lightning flash that shows the whole landscape",
        gifts="visionary intuition, sensitivity and the power to inspire others by example",
        shadow="nervous tension and doubt about the strength of one's own gifts",
        advice="ground your inspiration in daily habits, and trust the messages that come to you",
        work="teaching, healing, the arts and every calling that uplifts people",
        love="a soulful partnership that honours sensitivity and ideals",
        keywords=("intuition", "inspiration", "idealism"),
    ),
    13: dict(
        name="Karmic Thirteen", word="transformation through work",
        image="a garden cleared and replanted by hand",
        gifts="the capacity to turn persistent effort into lasting change",
        shadow="frustration when shortcuts fail and the work must be done again",
        advice="accept the lesson of patient effort, and every task will repay you twice",
        work="crafts and trades where skill grows with each honest attempt",
        love="a partnership that grows stronger through work done together",
        keywords=("effort", "renewal", "discipline"),
    ),
    14: dict(
        name="Karmic Fourteen", word="freedom with moderation",
        image="a river that flows fast but keeps to its banks",
        gifts="adaptability joined to the wisdom of knowing when enough is enough",
        shadow="excess and the pull of sudden, unconsidered change",
        advice="enjoy your freedom while keeping a steady centre, and change will serve you",
        work="fields of movement and communication that still ask for a steady hand",
        love="a partner who brings adventure and helps keep the balance",
        keywords=("balance", "temperance", "adaptability"),
    ),
    16: dict(
        name="Karmic Sixteen", word="awakening through change",
        image="a tower rebuilt on truer ground",
        gifts="the strength to rise wiser after old structures fall away",
        shadow="pride that resists the changes life asks for",
        advice="meet sudden change with humility, and it will open a wiser path",
        work="research and spiritual or reflective work where insight matters more than status",
        love="honest, humble love that survives because it is real",
        keywords=("humility", "insight", "rebirth"),
    ),
    19: dict(
        name="Karmic Nineteen", word="independence learned with others",
        image="a lone climber who finds the rope held by friends",
        gifts="self-reliance that matures into the grace of accepting help",
        shadow="stubborn solitude and the fear of depending on anyone",
        advice="stand on your own feet and still let others walk beside you",
        work="leadership roles that serve a team rather than rule it",
        love="a partner who respects independence and quietly stays",
        keywords=("self-reliance", "cooperation", "growth"),
    ),
    22: dict(
        name="Master Number Twenty-Two", word="vision built into reality",
        image="a bridge that carries a whole city across the river",
        gifts="the rare ability to turn great ideals into practical, lasting works",
        shadow="pressure from ambitions as large as the vision",
        advice="break your grand design into daily steps, and you can build what others only dream of",
        work="architecture, organisation, diplomacy and large projects that serve many",
        love="a steady partner who shares a sense of purpose",
        keywords=("mastery", "vision", "building"),
    ),
    33: dict(
        name="Master Number Thirty-Three", word="compassionate teaching",
        image="a candle that lights many others without losing its flame",
        gifts="healing love, patience and the power to uplift by example",
        shadow="martyrdom and carrying the burdens of everyone around",
        advice="serve with a glad heart and rest when you need to, so your light lasts",
        work="teaching, healing, counselling and guiding others",
        love="a tender, generous love that also accepts care in return",
        keywords=("healing", "guidance", "selfless love"),
    ),
}

# The digit a kept number stands on.
def root(n):
    if n <= 0:
        return 0
    return 1 + (n - 1) % 9


# Themes of a number by its digit alone, for readings whose numbers never keep a master.
def theme(n):
    return NUMBERS[n] if n in NUMBERS else NUMBERS[root(n)]


ORDINAL = {1: "first", 2: "second", 3: "third", 4: "fourth"}

MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
          "September", "October", "November", "December"]

# A seasonal note for each calendar month, used in the monthly and daily texts.
MONTH_NOTES = {
    1: "January's clean slate favours plans made with care",
    2: "February's quiet weeks reward patience and tenderness",
    3: "March brings the first stirrings of new growth",
    4: "April's changeable skies ask for flexibility",
    5: "May is full of blossom and invitations",
    6: "June's long days carry energy for shared projects",
    7: "July's warmth invites rest as well as enterprise",
    8: "August ripens what you planted earlier in the year",
    9: "September returns you to purpose and routine",
    10: "October's harvest light is good for taking stock",
    11: "November turns attention inward, towards what truly matters",
    12: "December gathers the year together and prepares the next",
}

# Letters: value, a quality and a short image, for transits and the cornerstone.
LETTERS = {
    "a": ("ambition and new beginnings", "a door opening onto a new road"),
    "b": ("sensitivity and emotional depth", "a quiet pool that reflects the sky"),
    "c": ("self-expression and warmth", "a song carried on the wind"),
    "d": ("structure and determination", "a wall built course by course"),
    "e": ("freedom and communication", "a busy crossroads"),
    "f": ("family, care and responsibility", "a hearth that warms the house"),
    "g": ("study and inner discovery", "a library at dusk"),
    "h": ("achievement and material progress", "a ladder leaning on a high wall"),
    "i": ("sensitivity to beauty and to others", "a stained-glass window in morning light"),
    "j": ("integrity and a fresh sense of purpose", "a compass finding north"),
    "k": ("illumination and heightened intuition", "a beacon on a headland"),
    "l": ("learning, travel and lively ideas", "a notebook filling with sketches"),
    "m": ("hard work and steady reward", "a field ploughed in straight rows"),
    "n": ("change, movement and unexpected news", "a letter arriving from far away"),
    "o": ("domestic harmony and devotion", "a table set for guests"),
    "p": ("reflection, knowledge and privacy", "a walled garden"),
    "q": ("power, originality and bold decisions", "a key turning a heavy lock"),
    "r": ("compassion and humanitarian feeling", "a lamp in a window for travellers"),
    "s": ("sudden change and emotional renewal", "a river changing course"),
    "t": ("partnership, patience and growth through others", "two trees whose roots have joined"),
    "u": ("creativity, luck and choices", "a fork in a sunny path"),
    "v": ("vision, ambition and great plans", "a blueprint unrolled on a table"),
    "w": ("adventure, enthusiasm and restlessness", "a sail catching the wind"),
    "x": ("love, responsibility and sacrifice", "a bridge carrying weight for others"),
    "y": ("solitude, spiritual search and independence", "a path through a misty wood"),
    "z": ("practical wisdom and strong intuition", "an old tree that has weathered storms"),
}


def letter_value(c):
    return (ord(c.lower()) - ord("a")) % 9 + 1
