# pages.cmake -- works out the charts, then checks and typesets the magazine's pages.
add_tool(make_charts
  tools/charts/form.cpp
  tools/charts/ledger.cpp
  tools/charts/make_charts.cpp
  tools/charts/ranking.cpp
  tools/charts/rows.cpp)
add_tool(make_pages
  tools/pages/justify.cpp
  tools/pages/make_pages.cpp
  tools/pages/markup.cpp
  tools/pages/page_source.cpp)

set(page_sources
  content/pages/slot02_monthly_overview.txt
  content/pages/slot06_yearly_overview.txt
  content/pages/slot09_all_time_overview.txt
  content/pages/slot10_help.txt
  content/pages/slot11_editorial.txt
  content/pages/slot12_rules.txt
  content/pages/slot13_credits.txt
  content/pages/slot14_letters.txt
  content/pages/slot15_music.txt
  content/pages/slot16_interviews.txt
  content/pages/slot17_naming.txt
  content/pages/slot19_empty.txt
  content/pages/slot20_article.txt)

set(chart_forms
  slot01_monthly_chart.txt
  slot03_group_of_the_month.txt
  slot04_release_statistics.txt
  slot05_yearly_chart.txt
  slot07_group_of_the_year.txt
  slot08_all_time_chart.txt)
set(chart_tables
  content/charts/scoring.txt
  content/charts/groups.txt
  content/charts/history.txt
  content/charts/releases.txt)
foreach(form ${chart_forms})
  make_asset(OUTPUT ${GENERATED}/${form}
    COMMAND make_charts ${GENERATED}/${form} content/charts/forms/${form} ${chart_tables}
    DEPENDS content/charts/forms/${form} ${chart_tables})
  list(APPEND page_sources ${GENERATED}/${form})
endforeach()

make_asset(OUTPUT ${GENERATED}/pages.records
  COMMAND make_pages ${GENERATED}/pages.records ${page_sources}
  DEPENDS ${page_sources}
  DEPFILE ${GENERATED}/pages.records.d)
embed_asset(assets/pages.h page_records ${GENERATED}/pages.records)
