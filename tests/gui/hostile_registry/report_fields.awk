# The copied report, one line per row: "Section/Caption<TAB>text", the text
# escaped (text.awk); a memo's lines are joined by a line feed. The report's
# rows end in CR LF; a lone CR or LF belongs to a field's text.
BEGIN { RS = "\r\n"; init_bytes(); row = "" }

function flush_row() {
  if (row != "") print row "\t" escape_text(value)
  row = ""
}

$0 == "" { next }
/^\[.*\]$/ { flush_row(); section = substr($0, 2, length($0) - 2); next }
section == "" { next }
/^\t/ { value = value "\n" substr($0, 2); next }
{
  flush_row()
  tab = index($0, "\t")
  if (tab == 0) { row = section "/" $0; value = ""; print row "\t<no tab>"; row = ""; next }
  row = section "/" substr($0, 1, tab - 1)
  value = substr($0, tab + 1)
}
END { flush_row() }
