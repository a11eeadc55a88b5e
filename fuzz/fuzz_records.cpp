// Any JSON the backend might send decodes into records or fails with DecodeError, never worse.
#include "model/entity/area/address_info.h"
#include "model/entity/case/case_review_count_info.h"
#include "model/entity/case/case_review_info.h"
#include "model/entity/case/case_review_item_data.h"
#include "model/entity/case/external_mediation_response.h"
#include "model/entity/case/mediation_contact_info.h"
#include "model/entity/case/repayment_channel.h"
#include "model/entity/case/repayment_search_condition.h"
#include "model/entity/file/common_annex.h"
#include "model/entity/file/doc_ocr_info.h"
#include "model/entity/file/file_upload_info.h"
#include "model/entity/home/mediation_performance_info.h"
#include "model/entity/message/message_info.h"
#include "model/entity/organization/company.h"
#include "model/entity/session/user_info.h"
#include "net/api/response_data.h"
#include "util/json_key_order.h"
#include "util/json_reader.h"

#include <QJsonDocument>

#include <cstddef>
#include <cstdint>

// Runs one decode step and swallows only DecodeError; any other exception leaves this function and
// ends the fuzzer run as a failure.
template <typename Decode>
void tryDecode(Decode decode) {
    try {
        decode();
    } catch (const DecodeError &) {
    }
}

// Each input is tried against every decoder below in turn. The same parsed object goes to all of
// them, and the function returns 0 whatever they did.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // fromRawData wraps the fuzzer's buffer without copying. The buffer is valid only during this
    // call, and so is this QByteArray.
    const QByteArray text = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    // Text that is not JSON, or is a JSON array, yields an empty object here, so every decoder
    // below also gets the empty-object case.
    const QJsonObject object = QJsonDocument::fromJson(text).object();
    // The same bytes as a body: the order its "data" keys were written in.
    const QStringList keyOrder = JsonKeyOrder::ofData(text);
    // Most records are decoded and then encoded again, so the writer also runs over whatever the
    // reader accepted.
    tryDecode([&] { UserInfo::fromJson(object).toJson(); });
    tryDecode([&] { Company::fromJson(object).toJson(); });
    tryDecode([&] { AddressInfo::fromJson(object).toJson(); });
    tryDecode([&] {
        const MessageInfo notice = MessageInfo::fromJson(object);
        // The record's accessors run on the decoded fields as well.
        notice.title();
        notice.contentLine();
    });
    tryDecode([&] { MessageInfoResponse::fromJson(object); });
    tryDecode([&] { FileUploadInfo::fromJson(object).toJson(); });
    tryDecode([&] { CommonAnnex::fromJson(object).toFileUploadInfo().toJson(); });
    tryDecode([&] { DocOcrInfo::fromJson(object); });
    tryDecode([&] {
        const ExternalMediationInfo info = ExternalMediationInfo::fromJson(object);
        // The repayment part is optional and is encoded only when it was decoded.
        if (info.repaymentInfo) {
            info.repaymentInfo->toJsonText();
        }
    });
    tryDecode([&] { ExternalMediationResponse::fromJson(object); });
    tryDecode([&] { CaseReviewInfo::fromJson(object); });
    tryDecode([&] { CaseReviewItemData::fromJson(object); });
    tryDecode([&] { CaseReviewCountInfo::listFromMap(object, keyOrder); });
    tryDecode([&] { RepaymentInfo::fromJson(object).toJsonText(); });
    tryDecode([&] { RepaymentChannel::fromJson(object); });
    tryDecode([&] { RepaymentSearchCondition::fromMap(object, keyOrder); });
    tryDecode([&] { MediationContactInfo::fromJson(object).toSaveJson(); });
    tryDecode([&] { MediationPerformanceInfo::fromJson(object); });
    // This call is outside tryDecode, so even a DecodeError from it fails the run.
    ResponseData::read(object);
    return 0;
}
