// Links tapped in the texts of pages, the blog and the about tab open in the system browser,
// never inside the application; SystemBrowser refuses (and logs) anything but http and https.
#pragma once

class TextField;

namespace LinkOpener {

// Sends every link tapped in `field` to the system browser.
void arm(TextField *field);

} // namespace LinkOpener
