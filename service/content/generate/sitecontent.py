"""Site content: information pages, blog posts, news, update entries and the advert."""

# Information pages in the order the service sends them; the application takes them by
# position: 0, 1, 2 and 8 on the about page, 3 the privacy policy, 7 the resources page.
PAGES = [
    ("about", "About Corvane",
     "Corvane turns the oldest of number systems into a personal guide. Enter the names and birth dates of the people in your household, and Corvane computes their numbers on your device and builds readings from them: personality profiles, forecasts, relationship reports, name advisors and charts.\n"
     "The readings are written to be read slowly and returned to. They describe tendencies and possibilities, never fixed fate."),
    ("numerology", "What Is Numerology?",
     "Numerology gives every letter a number from 1 to 9 and reads the numbers of a person's name and birth date as a description of character and timing. The name at birth describes the talents and wishes a person brings into life; the birth date describes the path and its cycles.\n"
     "Master numbers such as 11, 22 and 33 are kept whole because they carry a stronger vibration, and karmic numbers such as 13, 14, 16 and 19 point to lessons carried over from the past."),
    ("how", "How Your Readings Are Made",
     "Every number in your readings is computed on your device from the names and birth date you entered. The service supplies the texts that belong to each number and keeps your people, partners and earlier readings so that you can open them again on any device.\n"
     "Readings that take a while to build are kept on your device after the first time, so they open at once later."),
    ("privacy", "Privacy Policy",
     "Your account holds the people you enter: their user names, names at birth, current names, birth dates and genders, and the partners and names you have analysed. This information is used only to build your readings and to show your earlier readings again.\n"
     "Your password is stored only as a one-way hash and is never written to any log. Nothing you enter is sold or shared with anyone.\n"
     "The application reports which screens are opened, without names or birth dates, so that we can see which readings are used. You can delete any person from your account at any time in the account settings, and with it every reading stored for that person."),
    ("terms", "Terms of Use",
     "Corvane's readings are offered for reflection and enjoyment. They are not medical, legal or financial advice, and important decisions should never rest on a reading alone.\n"
     "Please enter only people who have agreed to it, and keep your password to yourself."),
    ("support", "Help and Support",
     "If a reading shows \"No Data Entered\", check that the person's names and birth date are complete in the person settings.\n"
     "To start a reading again from scratch, use \"Reset Readings\" in the account settings. To add or switch people, choose \"Switch/Add User\" in the menu."),
    ("credits", "Credits",
     "The reading texts, chapter introductions and site pages were written for Corvane. The letter values follow the classic Pythagorean table, and the reduction rules are those of modern Western numerology."),
    ("resources", "Numerology Resources",
     "Where to go next with your numbers:\n"
     "- Begin with your Life Path and Expression; together they describe most of your life's story.\n"
     "- Read your Personal Year at the start of each calendar year and your Personal Month at the start of each month.\n"
     "- Compare your numbers with those of the people close to you in the relationship reports.\n"
     "- Keep a simple journal of the days on which your lucky numbers appear, and look back on it after a few months."),
    ("faq", "Frequently Asked Questions",
     "Why does my birth name matter if I no longer use it? The name at birth describes what you brought into life; the current name adds minor numbers that describe how you present yourself today. Both appear in your profile.\n"
     "Why do some numbers stay as 11 or 22? They are master numbers, kept whole because their vibration is stronger than that of their digit.\n"
     "How often should I take the inner reflection reading? About once a month; it describes a period, not a single day."),
]

# Blog posts, newest first: (title, subtitle, date, text, picture)
BLOG = [
    ("Welcome to Your Numbers", "A first look around Corvane", "2026-12-01",
     "Corvane computes every number of your chart on your device, from the name you were given at birth and the day you were born.<br/><br/>"
     "Start with the Personality Profile: it walks through your core numbers, your life path, your challenges and your cycles, chapter by chapter. Then open the Yearly Forecast to see the climate of the year ahead.",
     "welcome.jpg"),
    ("Your Personal Year in Twelve Months", "Planning with the nine-year cycle", "2026-11-15",
     "Every year you move one step through a cycle of nine. A 1 year opens new doors, a 4 year asks for steady work, a 9 year clears the way for the next beginning.<br/><br/>"
     "Knowing your Personal Year helps you choose the right moment: start projects in a 1 year, build in a 4, travel in a 5 and finish in a 9.",
     "personal_year.jpg"),
    ("Master Numbers Explained", "Why 11, 22 and 33 stay whole", "2026-11-01",
     "Most numbers in numerology are reduced to a single digit, but 11, 22 and 33 are kept. They carry the energy of their digit at a higher pitch: 11 inspires, 22 builds, 33 heals and teaches.<br/><br/>"
     "A master number is a promise and a responsibility. On ordinary days it rests on its digit, and that is perfectly all right.",
     "master_numbers.jpg"),
    ("Names That Fit", "Choosing a name for a child or a business", "2026-10-20",
     "A name is spoken thousands of times. The Name Advisors show the impression a name gives, the heart it carries and the foundation it offers.<br/><br/>"
     "Try several spellings: a single letter can change the vibration of a name, and the one that feels right often has the numbers to match.",
     "names.jpg"),
    ("Reading Together", "Relationship reports for two", "2026-10-05",
     "The Relationship Profile compares two people on the numbers that matter most between them, and the relationship forecasts show how your personal years and months meet.<br/><br/>"
     "Numbers that agree make things easy; numbers that differ show where each of you can learn from the other.",
     "together.jpg"),
]

# News banners: (id, affiliate, picture, link, date). The application shows the first entry
# of its own affiliate (9 unless an install referrer gives another).
NEWS = [
    (1, 9, "news_winter.jpg", "https://corvane.example/news/winter-readings.html", "2026-12-10"),
    (2, 0, "news_general.jpg", "https://corvane.example/news/index.html", "2026-12-01"),
    (3, 12, "news_partner.jpg", "https://corvane.example/news/partner.html", "2026-11-20"),
    (4, 9, "news_autumn.jpg", "https://corvane.example/news/autumn-readings.html", "2026-10-01"),
]

# Update entries per affiliate: (affiliate, message, version, pc, mac). Affiliate 9 carries the
# version of this release, so no update notice appears until a newer one is published.
UPDATES = [
    (9, "A new version of Corvane is ready, with faster readings and refreshed texts.", "1.0",
     "https://corvane.example/download/corvane-setup.exe", "https://corvane.example/download/corvane.dmg"),
    (0, "A new version of Corvane is ready.", "1.0",
     "https://corvane.example/download/corvane-setup.exe", "https://corvane.example/download/corvane.dmg"),
    (12, "Our partner edition has been updated.", "1.0",
     "https://corvane.example/download/partner/corvane-setup.exe", "https://corvane.example/download/partner/corvane.dmg"),
]

AD_IMAGE = "ad_readings.jpg"

# Pictures to draw: file, size, two colours and a number shown in the middle.
PICTURES = {
    "blog_images": [("welcome.jpg", 1, 0xE08021, 0xFFF1E0), ("personal_year.jpg", 9, 0x5B9767, 0xEAF5EC),
                    ("master_numbers.jpg", 11, 0x1F2963, 0xE6E8F5), ("names.jpg", 5, 0x409CA4, 0xE4F4F5),
                    ("together.jpg", 2, 0xC9293C, 0xFBE6E8)],
    "news_images": [("news_winter.jpg", 7, 0x1F2963, 0xDDE3F5), ("news_general.jpg", 3, 0xE08021, 0xFFF1E0),
                    ("news_partner.jpg", 8, 0x5B9767, 0xEAF5EC), ("news_autumn.jpg", 6, 0xB2C534, 0xF4F8E0)],
    "ads": [("ad_readings.jpg", 4, 0xC9293C, 0xFFFFFF)],
}
