/*
 * Unit-tests the area tree behind the address pickers: AddressInfo's JSON reading and writing,
 * AddressTree's walks over selection flags, AddressModel's preselection and toggling rules, the
 * single-choice chain, AreaWheelSelection's three linked wheels, and the view states each model
 * goes through while loading. Every case runs on one small demo tree parsed from embedded JSON.
 * Helpers turn an area id into an index path, so data rows name areas by id while the code under
 * test receives paths. Loaders are coroutines chosen by a kind string, giving a model a normal
 * tree, two trees, an empty root, no trees or a failure.
 */
#include "model/entity/area/address_info.h"
#include "support/wait_for.h"
#include "util/json_reader.h"
#include "view_model/area/address_model.h"
#include "view_model/area/address_tree.h"
#include "view_model/area/area_list_model.h"
#include "view_model/area/area_wheel_selection.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <optional>
#include <stdexcept>

namespace {

// Two provinces with cities and districts (东莞市 without districts), a municipality whose only
// city is "市辖区", and a province without cities.
const QByteArray demoTree = R"({"id":"0","text":"全国","nodes":[
  {"id":"330000","text":"浙江省","nodes":[
    {"id":"330100","text":"杭州市","nodes":[
      {"id":"330102","text":"上城区"},{"id":"330105","text":"拱墅区"},{"id":"330106","text":"西湖区"}]},
    {"id":"330200","text":"宁波市","nodes":[{"id":"330203","text":"海曙区"},{"id":"330205","text":"江北区"}]}]},
  {"id":"440000","text":"广东省","nodes":[
    {"id":"440100","text":"广州市","nodes":[{"id":"440103","text":"荔湾区"},{"id":"440104","text":"越秀区"}]},
    {"id":"441900","text":"东莞市","nodes":[]}]},
  {"id":"120000","text":"天津市","nodes":[{"id":"120100","text":"市辖区","nodes":[{"id":"120101","text":"和平区"}]}]},
  {"id":"710000","text":"台湾省","nodes":[]}]})";

// Parses the tree anew on each call, so every test changes only its own copy; demoAreas drops the
// root and keeps its four top-level areas.
AddressInfo demoRoot() { return AddressInfo::fromJson(QJsonDocument::fromJson(demoTree).object()); }
QList<AddressInfo> demoAreas() { return demoRoot().nodes; }

QStringList idsOf(const QList<AddressInfo> &areas) {
    QStringList ids;
    for (const AddressInfo &area : areas) {
        ids.append(area.id);
    }
    return ids;
}

// Searches depth first in tree order, building the index at each level; for example 330105 gives
// [0, 0, 1]: first province, its first city, that city's second district. The first match wins,
// and nullopt means the id is nowhere in the tree.
std::optional<AddressTree::Path> pathOf(const QList<AddressInfo> &areas, const QString &id,
                                        AddressTree::Path prefix = {}) {
    for (int index = 0; index < areas.size(); ++index) {
        AddressTree::Path path = prefix;
        path.append(index);
        if (areas[index].id == id) {
            return path;
        }
        if (auto below = pathOf(areas[index].nodes, id, path)) {
            return below;
        }
    }
    return std::nullopt;
}

// A mistyped id in test data throws, naming the id, rather than yielding an empty path.
AddressTree::Path requirePath(const QList<AddressInfo> &areas, const QString &id) {
    const auto path = pathOf(areas, id);
    if (!path) {
        throw std::runtime_error("no area " + id.toStdString());
    }
    return *path;
}

// Reads the stored flag only; no rule about parents or children is applied.
bool isSelected(const QList<AddressInfo> &areas, const QString &id) {
    return AddressTree::at(areas, requirePath(areas, id))->isSelect;
}

// Sets the flag of exactly these areas, nothing else.
void flagOnly(QList<AddressInfo> &areas, const QStringList &ids) {
    // Flags are set directly, with no propagation to parents or children, so the walk is tested on
    // raw flags.
    for (const QString &id : ids) {
        AddressTree::at(areas, requirePath(areas, id))->isSelect = true;
    }
}

// Turns a list into JSON so whole trees can be compared by value.
QJsonArray jsonOf(const QList<AddressInfo> &areas) {
    QJsonArray json;
    for (const AddressInfo &area : areas) {
        json.append(area.toJson());
    }
    return json;
}

// SkipEmptyParts turns an empty cell into an empty list, so an empty data cell means no ids.
QStringList split(const QString &text) { return text.split(QLatin1Char(','), Qt::SkipEmptyParts); }

QCoro::Task<QList<AddressInfo>> answerTrees(QList<AddressInfo> trees) { co_return trees; }
// The co_return makes this a coroutine, so the throw lands in the task and reaches the model when
// it awaits the loader, not when the loader is called.
QCoro::Task<QList<AddressInfo>> failLoading() {
    throw std::runtime_error("area tree unavailable");
    co_return QList<AddressInfo>();
}

// "demo" gives the demo root, "two trees" adds a second root with one area after it, "root without
// areas" gives a root with no sub-areas, "fails" throws, and any other kind, such as "none", gives
// an empty list.
AddressModel::Loader loaderFor(const QString &kind) {
    if (kind == QLatin1String("fails")) {
        return [] { return failLoading(); };
    }
    QList<AddressInfo> trees;
    if (kind == QLatin1String("demo")) {
        trees = {demoRoot()};
    } else if (kind == QLatin1String("two trees")) {
        AddressInfo second;
        second.nodes = {AddressInfo{QStringLiteral("999999"), QStringLiteral("别处"), {}, false, false}};
        trees = {demoRoot(), second};
    } else if (kind == QLatin1String("root without areas")) {
        trees = {AddressInfo{QStringLiteral("0"), QStringLiteral("全国"), {}, false, false}};
    }
    // The list is captured by value, so each run of the loader answers with the same trees.
    return [trees] { return answerTrees(trees); };
}

// The model loaded from the demo tree with the given preselection.
std::shared_ptr<AddressModel> loadedModel(const QString &selectedIds) {
    // Waiting for the load means areas and preselection are in place before the test reads them.
    auto model = std::make_shared<AddressModel>(false, selectedIds, loaderFor(QStringLiteral("demo")));
    TestAwait::waitFor(model->getAddressInfo());
    return model;
}

QString stateName(ViewState state) {
    switch (state) {
    case ViewState::idle:
        return QStringLiteral("idle");
    case ViewState::busy:
        return QStringLiteral("busy");
    case ViewState::empty:
        return QStringLiteral("empty");
    case ViewState::error:
        return QStringLiteral("error");
    }
    // Reached only for a value outside the enum's cases.
    return QString();
}

}  // namespace

class TestAreaSelector : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Missing or null keys read as defaults, and nodes given as text or an object read as no
    // sub-areas; a number as id, text as isSelect, a sub-area that is not an object, or a wrong
    // kind at any depth throws DecodeError.
    void addressInfoReads_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("nodeCount");
        QTest::addColumn<bool>("isSelect");
        QTest::newRow("whole record") << QByteArray(R"({"id":"330000","text":"浙江省","isSelect":true,
            "nodes":[{"id":"330100","text":"杭州市"}]})")
                                      << true << "330000"
                                      << "浙江省" << 1 << true;
        QTest::newRow("missing keys are defaults") << QByteArray("{}") << true << ""
                                                   << "" << 0 << false;
        QTest::newRow("nulls are defaults")
            << QByteArray(R"({"id":null,"text":null,"nodes":null,"isSelect":null})") << true << ""
            << "" << 0 << false;
        QTest::newRow("nodes as text read as none") << QByteArray(R"({"id":"1","nodes":"330100"})") << true << "1"
                                                    << "" << 0 << false;
        QTest::newRow("nodes as object read as none") << QByteArray(R"({"id":"1","nodes":{"id":"2"}})") << true << "1"
                                                      << "" << 0 << false;
        QTest::newRow("numeric id fails") << QByteArray(R"({"id":330000})") << false << ""
                                          << "" << 0 << false;
        QTest::newRow("isSelect as text fails") << QByteArray(R"({"id":"1","isSelect":"true"})") << false << ""
                                                << "" << 0 << false;
        QTest::newRow("sub-area not an object fails") << QByteArray(R"({"id":"1","nodes":["330100"]})") << false << ""
                                                      << "" << 0 << false;
        QTest::newRow("wrong kind deep down fails")
            << QByteArray(R"({"id":"1","nodes":[{"id":"2","nodes":[{"id":"3","text":5}]}]})") << false << ""
            << "" << 0 << false;
    }
    void addressInfoReads() {
        QFETCH(QByteArray, text);
        QFETCH(bool, decodes);
        std::optional<AddressInfo> area;
        try {
            // Only DecodeError is caught; it leaves area empty, which the decodes column expects
            // for failing rows.
            area = AddressInfo::fromJson(QJsonDocument::fromJson(text).object());
        } catch (const DecodeError &) {
        }
        QCOMPARE(area.has_value(), decodes);
        if (!area) {
            return;
        }
        QTEST(area->id, "id");
        QTEST(area->text, "name");
        QTEST(int(area->nodes.size()), "nodeCount");
        QTEST(area->isSelect, "isSelect");
        // No row carries an isExpanded key, and every decoded area has it false.
        QVERIFY(!area->isExpanded);
    }

    // isExpanded is set but must not be written; each area writes exactly id, isSelect, nodes and
    // text.
    void addressInfoWritesItsFourKeys() {
        AddressInfo root = demoRoot();
        root.nodes[0].isSelect = true;
        root.nodes[0].isExpanded = true;
        const QJsonObject written = root.toJson();
        const QJsonObject province = written.value(QStringLiteral("nodes")).toArray().at(0).toObject();
        // QJsonObject lists its keys sorted, hence the alphabetical order.
        QCOMPARE(province.keys(), QStringList({"id", "isSelect", "nodes", "text"}));
        QCOMPARE(province.value(QStringLiteral("isSelect")), QJsonValue(true));
        const QJsonObject leaf = province.value(QStringLiteral("nodes"))
                                     .toArray()
                                     .at(0)
                                     .toObject()
                                     .value(QStringLiteral("nodes"))
                                     .toArray()
                                     .at(0)
                                     .toObject();
        // A leaf read without nodes or isSelect still writes an empty nodes array and a false
        // flag.
        QCOMPARE(leaf,
                 QJsonObject({{"id", "330102"}, {"text", "上城区"}, {"nodes", QJsonArray()}, {"isSelect", false}}));
        // Reading what was written and writing again gives the same JSON, and expansion is not
        // kept.
        const AddressInfo reread = AddressInfo::fromJson(written);
        QCOMPARE(reread.toJson(), written);
        QVERIFY(!reread.nodes[0].isExpanded);
    }

    // The walk takes a flagged area whole and does not look below it.
    void chosenAreasWalk_data() {
        QTest::addColumn<QString>("flagged");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("nothing") << ""
                                 << "";
        QTest::newRow("a flagged province is taken whole") << "330000"
                                                           << "330000";
        QTest::newRow("below a flagged area nothing is listed") << "330000,330100,330102"
                                                                << "330000";
        // Order follows the tree, not the flag list: 330102 under Hangzhou, then city 330200, then
        // 440103 under Guangzhou, then 441900.
        QTest::newRow("cities and districts in tree order") << "441900,330102,330200,440103"
                                                            << "330102,330200,440103,441900";
        QTest::newRow("top-level areas in tree order") << "710000,440000,330000"
                                                       << "330000,440000,710000";
    }
    void chosenAreasWalk() {
        QFETCH(QString, flagged);
        QList<AddressInfo> areas = demoAreas();
        flagOnly(areas, split(flagged));
        QTEST(idsOf(AddressTree::chosenAreas(areas)).join(QLatin1Char(',')), "chosen");
    }

    void preselection_data() {
        QTest::addColumn<QString>("selectedIds");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("unselected");
        // A listed province flags all its descendants, such as 330100 and 330205; its sibling city
        // 440104 being unlisted leaves 440100 and 440000 unselected.
        QTest::newRow("a province and a district of another province") << "330000,440103"
                                                                       << "330000,440103"
                                                                       << "330100,330205,440103"
                                                                       << "440000,440100,440104";
        // Preselection flags listed areas and what lies below them, but does not complete a parent
        // whose children are all listed.
        QTest::newRow("all districts of a city listed leave the city unselected") << "330102,330105,330106"
                                                                                  << "330102,330105,330106"
                                                                                  << "330106"
                                                                                  << "330100,330000";
        // A listed city flags its districts but not its province, whose other city is unlisted.
        QTest::newRow("a listed city takes its districts") << "440100"
                                                           << "440100"
                                                           << "440103,440104"
                                                           << "440000";
        QTest::newRow("unknown ids select nothing") << "999999"
                                                    << ""
                                                    << ""
                                                    << "330000";
        QTest::newRow("no ids select nothing") << ""
                                               << ""
                                               << ""
                                               << "330000,710000";
    }
    void preselection() {
        QFETCH(QString, selectedIds);
        QFETCH(QString, selected);
        QFETCH(QString, unselected);
        const auto model = loadedModel(selectedIds);
        QCOMPARE(model->viewState(), ViewState::idle);
        // The model keeps the given ids as passed, in order.
        QCOMPARE(model->selectedAddressInfoIds(), split(selectedIds));
        QTEST(idsOf(model->getSelectedAddressList()).join(QLatin1Char(',')), "chosen");
        for (const QString &id : split(selected)) {
            QVERIFY2(isSelected(model->areas(), id), qPrintable(id));
        }
        for (const QString &id : split(unselected)) {
            QVERIFY2(!isSelected(model->areas(), id), qPrintable(id));
        }
    }

    // Each row toggles one area (by id) in turn; ancestors follow the rule "all sub-areas selected".
    void toggling_data() {
        QTest::addColumn<QString>("selectedIds");
        QTest::addColumn<QString>("toggled");
        QTest::addColumn<QString>("chosen");
        // Toggling the three districts completes 330100; toggling city 330200 then completes
        // 330000, so the walk lists only the province.
        QTest::newRow("the last district completes its city and province") << ""
                                                                           << "330102,330105,330106,330200"
                                                                           << "330000";
        QTest::newRow("districts of two cities stay apart") << ""
                                                            << "330102,330105,330203"
                                                            << "330102,330105,330203";
        // Toggling a city on flags its districts; toggling it off clears them again.
        QTest::newRow("a selected city toggled off clears its districts") << ""
                                                                          << "330100,330100"
                                                                          << "";
        // 441900 has no districts, so toggling it counts it as complete and, with 440100,
        // completes 440000.
        QTest::newRow("a city without districts completes its province") << ""
                                                                         << "440100,441900"
                                                                         << "440000";
        // Toggling off one district clears its city's flag, leaving the two other districts listed
        // on their own.
        QTest::newRow("deselecting a district of a fully selected city") << "330100,440103"
                                                                         << "330105"
                                                                         << "330102,330106,440103";
        // Clearing a district clears its city and province; the untouched city 330100 and district
        // 330203 remain.
        QTest::newRow("deselecting a district of a fully selected province") << "330000"
                                                                             << "330205"
                                                                             << "330100,330203";
        // Toggling a district off and on again recomputes its parents, so the three preselected
        // districts now complete 330100.
        QTest::newRow("a change below preselected parts joins them") << "330102,330105,330106"
                                                                     << "330106,330106"
                                                                     << "330100";
        // One district of the municipality's only city completes that city and the municipality.
        QTest::newRow("the only city decides its municipality") << ""
                                                                << "120101"
                                                                << "120000";
    }
    void toggling() {
        QFETCH(QString, selectedIds);
        QFETCH(QString, toggled);
        const auto model = loadedModel(selectedIds);
        for (const QString &id : split(toggled)) {
            // The path is looked up in the model's current areas before each toggle.
            model->toggleSelectState(requirePath(model->areas(), id));
        }
        QTEST(idsOf(model->getSelectedAddressList()).join(QLatin1Char(',')), "chosen");
    }

    void deselectingADistrictOfAFullySelectedCity() {
        const auto model = loadedModel(QStringLiteral("330100,440000"));
        QVERIFY(isSelected(model->areas(), QStringLiteral("330105")));
        int notified = 0;
        // Counts change notifications to check that one change emits exactly one.
        connect(model.get(), &BaseModel::changed, this, [&notified] { ++notified; });
        // Deselecting a district of a selected city also clears the city; 330000 was never
        // selected, since 330200 was not preselected.
        model->changeSelectState(requirePath(model->areas(), QStringLiteral("330105")));
        QCOMPARE(notified, 1);
        QVERIFY(!isSelected(model->areas(), QStringLiteral("330105")));
        QVERIFY(!isSelected(model->areas(), QStringLiteral("330100")));
        QVERIFY(!isSelected(model->areas(), QStringLiteral("330000")));
        QCOMPARE(idsOf(model->getSelectedAddressList()), QStringList({"330102", "330106", "440000"}));
        // Deselecting keeps a deselected area deselected (a chip never selects).
        model->changeSelectState(requirePath(model->areas(), QStringLiteral("330105")));
        QCOMPARE(idsOf(model->getSelectedAddressList()), QStringList({"330102", "330106", "440000"}));
    }

    void everythingAtOnce() {
        const auto model = loadedModel(QStringLiteral("440103"));
        QVERIFY(!model->allSelected());
        // Selecting everything flags every area down to the leaves, so the walk lists only the
        // four top-level areas, in tree order.
        model->changeAllSelectedState(true);
        QVERIFY(model->allSelected());
        QCOMPARE(idsOf(model->getSelectedAddressList()), QStringList({"330000", "440000", "120000", "710000"}));
        QVERIFY(isSelected(model->areas(), QStringLiteral("120101")));
        // Clearing one top-level area is enough to make allSelected false.
        model->changeSelectState(requirePath(model->areas(), QStringLiteral("710000")));
        QVERIFY(!model->allSelected());
        model->changeAllSelectedState(false);
        QVERIFY(model->getSelectedAddressList().isEmpty());
        QVERIFY(!isSelected(model->areas(), QStringLiteral("120101")));
        // An empty list does not count as all selected.
        QVERIFY(!AddressTree::allSelected({}));
    }

    // Chains run from the top-level area down to the chosen one, with nothing else on the way.
    void singleChoiceChain_data() {
        QTest::addColumn<QString>("chosenId");
        QTest::addColumn<QStringList>("chain");
        QTest::newRow("a city among several") << "330200" << QStringList({"330000", "330200"});
        QTest::newRow("the only city of its province") << "120100" << QStringList({"120000", "120100"});
        QTest::newRow("a district") << "330105" << QStringList({"330000", "330100", "330105"});
        QTest::newRow("a top-level area alone") << "710000" << QStringList({"710000"});
    }
    void singleChoiceChain() {
        QFETCH(QString, chosenId);
        QFETCH(QStringList, chain);
        const QList<AddressInfo> areas = demoAreas();
        // chainTo gives a copy in which each link keeps only the child on the path, such as 330000
        // with only 330100 with only 330105.
        const auto result = AddressTree::chainTo(areas, requirePath(areas, chosenId));
        QVERIFY(result);
        QStringList links;
        const AddressInfo *link = &*result;
        // Follows the single child at each level until a link with no sub-areas, failing if any
        // link keeps more than one.
        while (true) {
            links.append(link->id);
            if (link->nodes.isEmpty()) {
                break;
            }
            QCOMPARE(link->nodes.size(), 1);
            link = &link->nodes.first();
        }
        QCOMPARE(links, chain);
        // The chain's head carries the text of the real top-level area.
        QCOMPARE(result->text, AddressTree::at(areas, requirePath(areas, chain.first()))->text);
        QCOMPARE(jsonOf(areas), jsonOf(demoAreas()));  // the tree itself keeps all its areas
        // An out-of-range index and an empty path both give no chain.
        QVERIFY(!AddressTree::chainTo(areas, {9}));
        QVERIFY(!AddressTree::chainTo(areas, {}));
    }

    // Each step is "province:N", "city:N" or "district:N" as a turned wheel gives it.
    void wheelReport_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("cities");
        QTest::addColumn<QString>("districts");
        // With no steps each wheel shows its first row: the first province, its first city and
        // that city's first district.
        QTest::newRow("at first the first of each") << QStringList() << "330000,330100,330102"
                                                    << "330100,330200"
                                                    << "330102,330105,330106";
        QTest::newRow("a district") << QStringList({"district:2"}) << "330000,330100,330106"
                                    << "330100,330200"
                                    << "330102,330105,330106";
        // Choosing another city resets the district to that city's first.
        QTest::newRow("another city starts at its first district")
            << QStringList({"district:2", "city:1"}) << "330000,330200,330203"
            << "330100,330200"
            << "330203,330205";
        // Choosing another province resets both city and district to their first rows.
        QTest::newRow("another province starts at its first city and district")
            << QStringList({"city:1", "district:1", "province:1"}) << "440000,440100,440103"
            << "440100,441900"
            << "440103,440104";
        // A city without districts gives a choice of two and an empty district wheel.
        QTest::newRow("a city without districts reports two")
            << QStringList({"province:1", "city:1"}) << "440000,441900"
            << "440100,441900"
            << "";
        // A province without cities gives an empty choice and empty city and district wheels.
        QTest::newRow("a province without cities reports nothing") << QStringList({"province:3"}) << ""
                                                                   << ""
                                                                   << "";
        // Rows past the end fall back to the last: city 7 of a province with one city is 120100,
        // and district 9 is 120101.
        QTest::newRow("rows past the end are the last")
            << QStringList({"province:2", "city:7", "district:9"}) << "120000,120100,120101"
            << "120100"
            << "120101";
    }
    void wheelReport() {
        QFETCH(QStringList, steps);
        AreaWheelSelection selection(demoAreas());
        for (const QString &step : steps) {
            // The part after the colon is the row, the part before it names the wheel; any name
            // other than province or city turns the district wheel.
            const int index = step.section(QLatin1Char(':'), 1).toInt();
            const QString wheel = step.section(QLatin1Char(':'), 0, 0);
            if (wheel == QLatin1String("province")) {
                selection.chooseProvince(index);
            } else if (wheel == QLatin1String("city")) {
                selection.chooseCity(index);
            } else {
                selection.chooseDistrict(index);
            }
        }
        QTEST(idsOf(selection.choice()).join(QLatin1Char(',')), "choice");
        QTEST(idsOf(selection.cities()).join(QLatin1Char(',')), "cities");
        QTEST(idsOf(selection.districts()).join(QLatin1Char(',')), "districts");
    }

    // Without areas, turning wheels to any row gives an empty choice and empty wheels.
    void wheelWithoutAreasReportsNothing() {
        AreaWheelSelection selection;
        selection.chooseProvince(2);
        selection.chooseCity(1);
        QVERIFY(selection.choice().isEmpty());
        QVERIFY(selection.cities().isEmpty());
    }

    // AddressModel ends idle whether or not areas arrive; only a failure ends in error.
    void selectorModelLoads_data() {
        QTest::addColumn<QString>("trees");
        QTest::addColumn<QString>("states");
        QTest::addColumn<QString>("areas");
        QTest::newRow("the first tree's areas") << "demo"
                                                << "busy,idle"
                                                << "330000,440000,120000,710000";
        QTest::newRow("only the first tree counts") << "two trees"
                                                    << "busy,idle"
                                                    << "330000,440000,120000,710000";
        QTest::newRow("no trees: no areas, idle") << "none"
                                                  << "busy,idle"
                                                  << "";
        QTest::newRow("a root without areas: idle") << "root without areas"
                                                    << "busy,idle"
                                                    << "";
        QTest::newRow("a failure is an error") << "fails"
                                               << "busy,error"
                                               << "";
    }
    void selectorModelLoads() {
        QFETCH(QString, trees);
        // Every row preselects 330000, which has no effect when the trees lack it.
        auto model = std::make_shared<AddressModel>(false, QStringLiteral("330000"), loaderFor(trees));
        QStringList states;
        // Records the view state at each change signal, giving the sequence of states the load
        // went through.
        connect(model.get(), &BaseModel::changed, this, [&] { states.append(stateName(model->viewState())); });
        TestAwait::waitFor(model->getAddressInfo());
        QTEST(states.join(QLatin1Char(',')), "states");
        QTEST(idsOf(model->areas()).join(QLatin1Char(',')), "areas");
        if (trees == QLatin1String("fails")) {
            // A failed load reports the default error type.
            QCOMPARE(model->viewStateError()->errorType, ViewStateErrorType::defaultError);
        }
    }

    // Unlike AddressModel, AreaListModel marks a load without areas empty before going idle.
    void wheelModelLoads_data() {
        QTest::addColumn<QString>("trees");
        QTest::addColumn<QString>("states");
        QTest::addColumn<QString>("areas");
        QTest::newRow("the first tree's areas") << "two trees"
                                                << "busy,idle"
                                                << "330000,440000,120000,710000";
        QTest::newRow("no areas: marked empty, ends idle") << "root without areas"
                                                           << "busy,empty,idle"
                                                           << "";
        QTest::newRow("no trees: marked empty, ends idle") << "none"
                                                           << "busy,empty,idle"
                                                           << "";
        QTest::newRow("a failure is an error") << "fails"
                                               << "busy,error"
                                               << "";
    }
    void wheelModelLoads() {
        QFETCH(QString, trees);
        auto model = std::make_shared<AreaListModel>(loaderFor(trees));
        QStringList states;
        connect(model.get(), &BaseModel::changed, this, [&] { states.append(stateName(model->viewState())); });
        TestAwait::waitFor(model->getAddressInfo());
        QTEST(states.join(QLatin1Char(',')), "states");
        QTEST(idsOf(model->areas()).join(QLatin1Char(',')), "areas");
    }
};

// Runs with a core application only, as these tests use no widgets.
QTEST_GUILESS_MAIN(TestAreaSelector)
#include "tst_area_selector.moc"
