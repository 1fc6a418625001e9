# One quoted text of the case table per line, in the escaped form of
# report_fields.awk, with its shorthands expanded (text.awk).
BEGIN { init_bytes() }
{
  text = $0
  sub(/^[ \t]*"/, "", text)
  sub(/"[ \t]*$/, "", text)
  print escape_text(unescape_text(expand_shorthands(text)))
}
