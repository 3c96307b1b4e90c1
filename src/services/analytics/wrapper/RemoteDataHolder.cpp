/*
 * Keeps the raw JSON and has the subclass read it into typed settings.
 */
#include "services/analytics/wrapper/RemoteDataHolder.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace bb {

void FirebaseRemoteDataHolderBase::SetData(const std::string& jsonData) {
    _rawJsonData = jsonData;
    // This may throw, which skips the steps below: listeners are not told and the flag stays as it
    // was.
    DataChanged(jsonData);
    OnDataSet();
    _hasValidData = true;
}

void RemoteDataHolderExample::FBRemoteDataSet::Describe(Type<FBRemoteDataSet>& type) {
    type.Field("intExample", &FBRemoteDataSet::IntExample).Field("stringExample", &FBRemoteDataSet::StringExample);
}

void RemoteDataHolderExample::DataChanged(const std::string& jsonData) {
    Log::Write(LogLevel::Warning, jsonData);
    const auto holder = Json::Read<DataHolder>(jsonData);
    // Checked before Data is assigned, so unreadable text leaves the earlier settings in place.
    if (!holder) {
        throw std::invalid_argument("The remote data cannot be read");
    }
    Data = holder->DataSet;
}

} // namespace bb
