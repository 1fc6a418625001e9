# From a fixture (the input) and an export of HKEY_LOCAL_MACHINE taken before
# any fixture (-v base=FILE, UTF-8), writes the regedit file that puts back
# every key and value the fixture touches:
# - a key the fixture makes where none was: the topmost new key is deleted;
# - a key the fixture deletes: deleted again and re-made from the export,
#   with its subkeys;
# - a value the fixture sets or deletes in a key that was there: the value as
#   exported, or deleted when the export has none.
# Keys and value names compare without regard to case, as the registry does.

function key_of(header) {
  header = substr(header, 2, length(header) - 2)
  sub(/^-/, "", header)
  return header
}

# The name of a value line, as written ("@" for the default value).
function value_name(line,    i, c) {
  if (substr(line, 1, 1) == "@") return "@"
  for (i = 2; i <= length(line); i++) {
    c = substr(line, i, 1)
    if (c == "\\") { i++; continue }
    if (c == "\"") return substr(line, 1, i)
  }
  return line
}

function read_base(    line, key, name, continued, count) {
  count = 0
  while ((getline line < base) > 0) {
    sub(/\r$/, "", line)
    if (continued) {
      base_value[key, name] = base_value[key, name] "\n" line
      continued = line ~ /\\$/
      continue
    }
    if (line ~ /^\[.*\]$/) {
      key = tolower(key_of(line))
      base_has[key] = 1
      base_order[++count] = key
      base_header[key] = line
      continue
    }
    if (line ~ /^("|@)/ && key != "") {
      name = tolower(value_name(line))
      base_value[key, name] = line
      base_names[key] = base_names[key] SUBSEP name
      continued = line ~ /\\$/
    }
  }
  base_count = count
}

# The first key below the root on the way down to key that the export lacks
# ("" when there is none).
function first_new_key(key,    parts, n, i, path) {
  n = split(key, parts, "\\")
  path = parts[1]
  for (i = 2; i <= n; i++) {
    path = path "\\" parts[i]
    if (!(tolower(path) in base_has)) return path
  }
  return ""
}

function print_key(key,    names, n, i) {
  print base_header[key]
  n = split(base_names[key], names, SUBSEP)
  for (i = 2; i <= n; i++) print base_value[key, names[i]]
  print ""
}

BEGIN { read_base(); header_count = 0 }

/^\[-?.*\]$/ {
  current = key_of($0)
  deleted = substr($0, 2, 1) == "-"
  new_key = first_new_key(current)
  current_known = new_key == ""
  if (!current_known) {
    if (!(tolower(new_key) in deletion)) { deletion[tolower(new_key)] = new_key; order[++header_count] = tolower(new_key) }
  } else if (deleted && !(tolower(current) in remade)) {
    remade[tolower(current)] = current
    remade_order[++remade_count] = tolower(current)
  }
  next
}
/^("|@)/ {
  if (current_known && !deleted) {
    name = tolower(value_name($0))
    if (!((tolower(current), name) in touched)) {
      touched[tolower(current), name] = value_name($0)
      touched_order[++touched_count] = tolower(current) SUBSEP name
    }
  }
}

END {
  print "Windows Registry Editor Version 5.00"
  print ""
  for (i = 1; i <= header_count; i++) print "[-" deletion[order[i]] "]"
  for (i = 1; i <= remade_count; i++) print "[-" remade[remade_order[i]] "]"
  print ""
  for (i = 1; i <= remade_count; i++) {
    prefix = remade_order[i] "\\"
    for (k = 1; k <= base_count; k++) {
      key = base_order[k]
      if (key == remade_order[i] || substr(key, 1, length(prefix)) == prefix) print_key(key)
    }
  }
  for (i = 1; i <= touched_count; i++) {
    split(touched_order[i], parts, SUBSEP)
    print base_header[parts[1]]
    if ((parts[1], parts[2]) in base_value) print base_value[parts[1], parts[2]]
    else print touched[parts[1], parts[2]] "=-"
    print ""
  }
}
