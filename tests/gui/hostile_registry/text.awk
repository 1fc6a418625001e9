# Texts of the hostile-registry cases: the two shorthands of the case table
# and of the fixtures, and the one escaped form in which texts are compared
# and printed. Run with LC_ALL=C, so that a character is a byte.
#
#   <N*TEXT>      TEXT repeated N times
#   <A..B:TEXT>   TEXT once for each number from A to B, zero-padded to the
#                 width of A, with every "#" in TEXT replaced by the number
#   \t \n \r \\ \" \xHH    escapes of the table's quoted texts

function repeat_text(text, count,    result) {
  result = ""
  # Doubling keeps a 64 KB text cheap to build.
  while (count > 0) {
    if (count % 2) result = result text
    text = text text
    count = int(count / 2)
  }
  return result
}

# Pieces lo..hi joined pairwise, so that thousands of pieces join in n log n.
function join_pieces(pieces, lo, hi,    middle) {
  if (lo > hi) return ""
  if (lo == hi) return pieces[lo]
  middle = int((lo + hi) / 2)
  return join_pieces(pieces, lo, middle) join_pieces(pieces, middle + 1, hi)
}

function numbered_text(text, first, last,    width, n, piece, pieces, count) {
  width = length(first)
  count = 0
  for (n = first + 0; n <= last + 0; n++) {
    piece = text
    gsub(/#/, sprintf("%0" width "d", n), piece)
    pieces[++count] = piece
  }
  return join_pieces(pieces, 1, count)
}

function expand_shorthands(text,    result, macro, body, star, dots) {
  result = ""
  while (match(text, /<[0-9]+(\*|\.\.[0-9]+:)[^>]*>/)) {
    result = result substr(text, 1, RSTART - 1)
    macro = substr(text, RSTART + 1, RLENGTH - 2)
    text = substr(text, RSTART + RLENGTH)
    star = index(macro, "*")
    dots = index(macro, "..")
    if (star && (!dots || star < dots)) {
      result = result repeat_text(substr(macro, star + 1), substr(macro, 1, star - 1) + 0)
    } else {
      body = substr(macro, dots + 2)
      result = result numbered_text(substr(body, index(body, ":") + 1), substr(macro, 1, dots - 1),
                                    substr(body, 1, index(body, ":") - 1))
    }
  }
  return result text
}

function init_bytes(    i) {
  for (i = 1; i < 256; i++) {
    byte_of[sprintf("%c", i)] = i
    hex_value[sprintf("%02x", i)] = i
    hex_value[sprintf("%02X", i)] = i
  }
  hex_value["00"] = 0
}

# The table's escapes, turned into the bytes they stand for.
function unescape_text(text,    result, next_char) {
  result = ""
  while (match(text, /\\/)) {
    result = result substr(text, 1, RSTART - 1)
    next_char = substr(text, RSTART + 1, 1)
    if (next_char == "x") {
      result = result sprintf("%c", hex_value[substr(text, RSTART + 2, 2)])
      text = substr(text, RSTART + 4)
      continue
    }
    if (next_char == "t") result = result "\t"
    else if (next_char == "n") result = result "\n"
    else if (next_char == "r") result = result "\r"
    else result = result next_char
    text = substr(text, RSTART + 2)
  }
  return result text
}

# Every byte outside printable ASCII as an escape, so that any text prints on
# one line and two texts compare as strings.
function escape_text(text,    result, c) {
  gsub(/\\/, "\\\\", text)
  gsub(/\t/, "\\t", text)
  gsub(/\n/, "\\n", text)
  gsub(/\r/, "\\r", text)
  result = ""
  while (match(text, /[^ -~]/)) {
    c = substr(text, RSTART, 1)
    result = result substr(text, 1, RSTART - 1) sprintf("\\x%02x", byte_of[c])
    text = substr(text, RSTART + 1)
  }
  return result text
}
