# pages.cmake -- checks and typesets the magazine's pages.
add_tool(make_pages
  tools/pages/justify.cpp
  tools/pages/make_pages.cpp
  tools/pages/markup.cpp
  tools/pages/page_source.cpp)

set(page_sources
  content/pages/slot10_help.txt
  content/pages/slot11_editorial.txt
  content/pages/slot12_rules.txt
  content/pages/slot13_credits.txt
  content/pages/slot14_letters.txt
  content/pages/slot15_music.txt
  content/pages/slot16_interviews.txt
  content/pages/slot17_naming.txt
  content/pages/slot19_placeholder.txt
  content/pages/slot20_article.txt)
make_asset(OUTPUT ${GENERATED}/pages.records
  COMMAND make_pages ${GENERATED}/pages.records ${page_sources}
  DEPENDS ${page_sources}
  DEPFILE ${GENERATED}/pages.records.d)
embed_asset(assets/pages.h page_records ${GENERATED}/pages.records)
