# A fixture with its shorthands (text.awk) written out, as regedit reads it.
{ text = text $0 "\n" }
END { printf "%s", expand_shorthands(text) }
