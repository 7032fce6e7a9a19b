# Generates the C# definition of SaveLoad.PlayerData from the save member table, for the interop
# program that checks our save streams against a real .NET binary formatter.
#   cmake -DTABLE=save-members.tsv -DOUT=SaveInteropRecord.cs -P SaveInteropRecord.cmake
file(STRINGS "${TABLE}" rows ENCODING UTF-8)
list(REMOVE_AT rows 0)
set(fields "")
set(allocations "")
set(count 0)
foreach(row IN LISTS rows)
  string(REPLACE "\t" ";" cols "${row}")
  list(GET cols 1 name)
  list(GET cols 2 type)
  set(cs "")
  if(type MATCHES "^(Boolean|Int32|Single|DateTime) array of ([0-9]+)$")
    set(element "${CMAKE_MATCH_1}")
    set(length "${CMAKE_MATCH_2}")
    set(cs "System.${element}[]")
    string(APPEND allocations "        ${name} = new System.${element}[${length}];\n")
  elseif(type MATCHES "^Boolean array, 2 dimensions of ([0-9]+) .* ([0-9]+)$")
    set(cs "bool[,]")
    string(APPEND allocations "        ${name} = new bool[${CMAKE_MATCH_1}, ${CMAKE_MATCH_2}];\n")
  elseif(type MATCHES "^(Boolean|Int32|Single|Double|String|DateTime|TimeSpan)$")
    set(cs "System.${type}")
  else()
    message(FATAL_ERROR "save member ${name}: unknown type '${type}'")
  endif()
  string(APPEND fields "    public ${cs} ${name};\n")
  math(EXPR count "${count} + 1")
endforeach()
if(NOT count EQUAL 573)
  message(FATAL_ERROR "save member table has ${count} members, not 573")
endif()
file(WRITE "${OUT}.tmp" "// Generated from save-members.tsv at build time; do not edit.
public class SaveLoad {
  [System.Serializable]
  public class PlayerData {
${fields}
    public PlayerData() {
${allocations}    }
  }
}
")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
