"""The talent list ("tt_admin.php", "get_all"): traits and occupations with the numbers
(codex) whose strength they draw on, in eighteen groups.

Groups 1-11 are personal traits, each with fewer than eight items and codes of at most seven
digits; groups 12-18 are fields of work, each with eight or more items and codes of eight or
nine digits. The talent profile fetches a text for a group only when it has fewer than eight
items, and the talent compatibility report opens its second chapter at the first item whose
code is longer than seven digits, so this split is part of the content.
"""

TALENTS = {
    1: [("Leadership", "1813"), ("Self-Reliance", "1417"), ("Initiative", "1153"), ("Originality", "1375"), ("Courage", "1819")],
    2: [("Imagination", "3926"), ("Sense of Colour", "3629"), ("Musical Feeling", "3269"), ("Creative Writing", "3573"), ("Visual Taste", "6349")],
    3: [("Self-Knowledge", "7427"), ("Inner Strength", "7841"), ("Spiritual Interest", "7911"), ("Calm Reflection", "7247"), ("Independent Thought", "7157")],
    4: [("Concern for Others", "9623"), ("Sense of Justice", "9846"), ("Tolerance", "9269"), ("Idealism", "9711"), ("Community Spirit", "9632")],
    5: [("Humour", "3535"), ("Love of Travel", "5513"), ("Enthusiasm", "3153"), ("Playfulness", "3563"), ("Appetite for Life", "5369")],
    6: [("Teamwork", "2462"), ("Diplomacy", "2624"), ("Reliability", "4624"), ("Tact", "2269"), ("Shared Effort", "2468")],
    7: [("Empathy", "2729"), ("Perception", "7272"), ("Emotional Awareness", "2926"), ("Intuition", "7211"), ("Gentleness", "2692")],
    8: [("Generosity", "6939"), ("Hospitality", "6363"), ("Caring", "6296"), ("Protectiveness", "6846"), ("Kindness", "6292")],
    9: [("Romance", "6239"), ("Devotion", "6426"), ("Charm", "3625"), ("Affection", "2626"), ("Loyalty in Love", "6424")],
    10: [("Perseverance", "4848"), ("Endurance", "4814"), ("Determination", "8184"), ("Patience", "4247"), ("Focus on Goals", "8148")],
    11: [("Common Sense", "4474"), ("Planning", "4784"), ("Realism", "4448"), ("Practical Skill", "4464"), ("Sound Judgement", "7484")],
    12: [("Manager", "18484811"), ("Entrepreneur", "18151815"), ("Accountant", "47478448"), ("Banker", "84847481"),
         ("Business Consultant", "87481871"), ("Human Resources", "26486264"), ("Office Administrator", "42484244"),
         ("Project Leader", "18481484"), ("Investor", "88175884")],
    13: [("Doctor", "79637963"), ("Nurse", "62692692"), ("Teacher", "36963633"), ("Professor", "73797337"),
         ("Therapist", "26927792"), ("Pharmacist", "74747967"), ("School Counsellor", "26963263"),
         ("Veterinarian", "67496749"), ("Medical Researcher", "77474797")],
    14: [("Lawyer", "81878137"), ("Judge", "84978498"), ("Politician", "81358185"), ("Diplomat", "28926289"),
         ("Police Officer", "48148418"), ("Civil Servant", "44262446"), ("Mediator", "22692692"), ("Legal Researcher", "74747847")],
    15: [("Painter", "33969376"), ("Graphic Designer", "34637364"), ("Interior Designer", "63463647"), ("Architect", "48734873"),
         ("Photographer", "37575373"), ("Fashion Designer", "36535365"), ("Musician", "32693692"), ("Actor", "35313539")],
    16: [("Salesperson", "53515531"), ("Advertising Creative", "35353153"), ("Public Relations", "35235632"), ("Marketing Manager", "58153581"),
         ("Journalist", "53573537"), ("Event Organiser", "35645364"), ("Broadcaster", "35153513"), ("Travel Agent", "55325532")],
    17: [("Engineer", "47484748"), ("Scientist", "77477747"), ("Builder", "44844484"), ("Software Developer", "74714774"),
         ("Electrician", "47424742"), ("Chemist", "77479747"), ("Surveyor", "44787448"), ("Inventor", "17571157")],
    18: [("Farmer", "44648446"), ("Gardener", "46494649"), ("Landscape Designer", "34643464"), ("Forester", "47494749"),
         ("Florist", "36263626"), ("Animal Breeder", "46264626"), ("Wine Grower", "46854685"), ("Beekeeper", "24642467")],
}


def talent_items():
    """Every item in reply order: (codex, title, rank, group)."""
    items = []
    for group in range(1, 19):
        for rank, (title, codex) in enumerate(TALENTS[group], start=1):
            items.append((codex, title, rank, group))
    return items
