# Writes OUTPUT, a C++ source that holds the scripts SCHEMA and DEMO as string literals.
file(READ "${SCHEMA}" schema_sql)
file(READ "${DEMO}" demo_sql)
foreach(text schema_sql demo_sql)
  string(FIND "${${text}}" ")zn_sql\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "an SQL script holds the literal's closing mark")
  endif()
endforeach()
file(WRITE "${OUTPUT}.tmp"
  "// Generated from schema.sql and demo.sql; edit those.\n"
  "#include \"server/EmbeddedSql.h\"\n\n"
  "namespace srv {\n\n"
  "std::string_view SchemaSql() {\n  static constexpr char text[] = R\"zn_sql(${schema_sql})zn_sql\";\n  return {text, sizeof text - 1};\n}\n\n"
  "std::string_view DemoSql() {\n  static constexpr char text[] = R\"zn_sql(${demo_sql})zn_sql\";\n  return {text, sizeof text - 1};\n}\n\n"
  "}  // namespace srv\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
