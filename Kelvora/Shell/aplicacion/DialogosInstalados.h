#pragma once
// The windows the network's commands open that the catalogue dialogs provide, installed where the
// network looks for them.
void InstalarDialogos();
