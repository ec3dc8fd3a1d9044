-- The saved-login table of the ready-made database CV_db/CV.db. The build turns this file into
-- the database; the application copies it into the storage folder on the first run and never
-- creates the table itself. Passwords are stored protected (base64 of nonce + secret box).
CREATE TABLE Users (
    email     TEXT    NOT NULL,
    password  TEXT    NOT NULL,
    username  TEXT    NOT NULL DEFAULT '',
    save_info INTEGER NOT NULL DEFAULT 0
);
