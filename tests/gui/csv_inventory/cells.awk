# The records of a table, one per line, each as its cells separated by tabs,
# quotes undone. Each record of these tables is one line: no cell holds a
# line break (nor a tab).
{
  sub(/\r$/, "")
  line = $0
  n = length(line)
  out = ""
  i = 1
  for (first = 1; ; first = 0) {
    cell = ""
    if (substr(line, i, 1) == "\"") {
      for (i++; i <= n; i++) {
        c = substr(line, i, 1)
        if (c == "\"") {
          if (substr(line, i + 1, 1) != "\"") { i++; break }
          i++
        }
        cell = cell c
      }
    } else {
      rest = substr(line, i)
      comma = index(rest, ",")
      cell = comma ? substr(rest, 1, comma - 1) : rest
      i += comma ? comma - 1 : length(rest)
    }
    out = first ? cell : out "\t" cell
    if (substr(line, i, 1) != ",") break
    i++
  }
  print out
}
